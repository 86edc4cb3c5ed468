# SPDX-License-Identifier: GPL-3.0-or-later
# CompareFileLists(<what> <list file> <files>...): fails, naming the files
# missing and the files not expected, unless <files> are exactly the lines of
# <list file>.
function(CompareFileLists what list_file)
  file(STRINGS "${list_file}" expected)
  set(missing ${expected})
  set(unexpected ${ARGN})
  if(ARGN)
    list(REMOVE_ITEM missing ${ARGN})
  endif()
  if(expected)
    list(REMOVE_ITEM unexpected ${expected})
  endif()
  if(missing OR unexpected)
    list(JOIN missing "\n  " missing)
    list(JOIN unexpected "\n  " unexpected)
    message(SEND_ERROR "${what} differ from ${list_file}\n"
                       "missing:\n  ${missing}\nunexpected:\n  ${unexpected}")
  endif()
endfunction()
