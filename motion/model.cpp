#include "motion/model.h"

#include <cmath>

#include "common/numbers.h"

namespace kinetrak {
namespace {

// Scale factors are held in doubles, so they are the nearest doubles.
constexpr double kPikseleNaMetrTrasy = 1.8;      // track strip
constexpr double kPikseleNaMetrNaSekunde = 2.8;  // velocity chart
constexpr Extended kPikseleNaMetrDrogi = 1.25L;  // distance chart (exact)
constexpr std::int32_t kKolumnaZera = 345;       // car's left edge at 0 m
constexpr std::int32_t kWierszZeraPredkosci = 150;

}  // namespace

Extended polozenie(const stan_ruchu& st, double t) {
  const Extended te = t;
  return Extended(st.v0) * te + 0.5L * Extended(st.a) * te * te;
}

Extended predkosc(const stan_ruchu& st, double t) {
  return Extended(st.a) * Extended(t) + Extended(st.v0);
}

double droga(const stan_ruchu& st, std::int32_t k) {
  const Extended v0 = st.v0;
  const Extended a = st.a;
  const std::int32_t N = st.n_zwrotu;
  double D;
  if (k < N) {
    D = static_cast<double>(v0 * k / 26 + 0.5L * a * k * k / 676);
  } else {
    const std::int32_t z = k - N;  // samples since the reversal
    D = static_cast<double>(v0 * N / 26 + 0.5L * a * N * N / 676 - 0.5L * a * z * z / 676);
  }
  return std::fabs(D);
}

void licz_zwrot(stan_ruchu& st) {
  st.n_zwrotu = kBezZwrotu;
  if (Extended(st.v0) * Extended(st.a) < 0) {
    st.n_zwrotu =
        static_cast<std::int32_t>(common::Round((-26 * Extended(st.v0)) / Extended(st.a)));
  }
}

void zaladuj(stan_ruchu& st, int v0, int a) {
  st.t = 0;
  st.dt = kDt;
  st.v0 = v0;
  st.a = a;
  st.y_drogi = kWierszZera;
  licz_zwrot(st);
}

void krok(stan_ruchu& st) { st.t = static_cast<double>(Extended(st.t) + Extended(st.dt)); }

bool koniec_ruchu(const stan_ruchu& st) { return st.t > 14.0 || st.x_auta > 702; }

std::int32_t liczba_probek(double t) {
  return static_cast<std::int32_t>(common::Round(kProbkiNaSekunde * Extended(t)));
}

std::int32_t kolumna_auta(Extended x) {
  return static_cast<std::int32_t>(common::Round(x * Extended(kPikseleNaMetrTrasy))) + kKolumnaZera;
}

std::int32_t wiersz_drogi(const stan_ruchu& st, std::int32_t k) {
  return kWierszZera -
         static_cast<std::int32_t>(common::Round(kPikseleNaMetrDrogi * Extended(droga(st, k))));
}

std::int32_t droga_z_wiersza(std::int32_t y_drogi) {
  return static_cast<std::int32_t>(
      common::Round(Extended(kWierszZera - y_drogi) / kPikseleNaMetrDrogi));
}

std::int32_t wiersz_startu_predkosci(const stan_ruchu& st) {
  return static_cast<std::int32_t>(
      common::Round(kWierszZeraPredkosci - Extended(kPikseleNaMetrNaSekunde) * Extended(st.v0)));
}

std::int32_t wiersz_predkosci(const stan_ruchu& st, std::int32_t m) {
  const Extended v = Extended(st.v0) + (Extended(m) * Extended(st.a)) / 26;
  return static_cast<std::int32_t>(
      common::Round(kWierszZeraPredkosci - v * Extended(kPikseleNaMetrNaSekunde)));
}

}  // namespace kinetrak
