/*
 * Moves a wheel of years and makes its runs end on a row, and supplies the gate's current year and
 * texts. The caller owns the offset and speed, which the functions change by reference. A release
 * function plans a run as a distance D and a half-speed T, and snap adjusts the plan to a row;
 * run_step then plays it, one call a frame. The planning relies on run_step's slowing: from speed
 * 2T it covers T × (T - 1) pixels, so a change to one needs a change to the other.
 */
#include "services/age_wheel.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace age_wheel {
namespace {
// Gives 0 for zero, which the callers rely on to tell rest from motion.
double sgn(double v) { return (v > 0) - (v < 0); }
} // namespace

int row_year(int row, bool first_choose, int year) {
    if (!first_choose) return year - row;
    if (row == placeholder) return -1;
    // Rows after the placeholder step back by one so that no year is lost: with year 2024, row 12
    // is 2012, row 13 the placeholder and row 14 is 2011.
    return row < placeholder ? year - row : year - row + 1;
}

int row_at(double offset) { return static_cast<int>(std::lround(offset / space)); }

void run_step(double& offset, double& scr_spd, double max_offset) {
    if (scr_spd == 0) return;
    const double s = sgn(scr_spd);
    const double next = scr_spd - 2 * s;
    // The speed would reach or cross zero, so the run ends here without moving.
    if (sgn(next) != s) {
        scr_spd = 0;
        return;
    }
    scr_spd = next;
    offset += scr_spd;
    if (offset <= 0 || offset >= max_offset) {
        offset = offset <= 0 ? 0 : max_offset;
        // A speed of 1 makes the next call stop the wheel.
        scr_spd = sgn(scr_spd);
    }
}

// Finds the run whose end lies closest to a row, then shifts the offset by what remains. At offset
// 90 with D and T 0, r is 10; trying T = -1, -2, -3, -4 leaves 10, 8, 4, -2, and the next would
// leave -10. So the offset becomes 92 and the speed -8, and the frames move -6, -4 and -2 to reach
// 80.
void snap(double& offset, double& scr_spd, double D, double T) {
    double r = std::fmod(offset + D, space);
    if (r > space / 2) r -= space;
    const double s = sgn(r);
    const double direction = T == 0 ? -1 : s * sgn(T);
    double best = space, bestT = T;
    // The test for zero is needed: with r at 0, s is 0 too, T would stay put and the loop would
    // not end.
    while (std::fabs(best) >= std::fabs(r) && best != 0) {
        best = r;
        bestT = T;
        // Overshoot in the direction of travel is cured by a shorter run, so T shrinks before its
        // distance is taken off; otherwise the run grows, and the distance is taken first.
        if (direction > 0) {
            T -= s;
            r -= 2 * T * direction;
        } else {
            r -= 2 * T * direction;
            T -= s;
        }
    }
    offset -= best;
    scr_spd = 2 * bestT;
}

void release_drag(double& offset, double& scr_spd) {
    if (std::fabs(scr_spd) > max_fling) scr_spd = max_fling * sgn(scr_spd);
    // Speed 10 gives T = 5 and D = 20, the sum of the frames 8 + 6 + 4 + 2.
    double T = std::trunc(scr_spd / 2);
    double D = (std::fabs(T) - 1) * std::fabs(T) * sgn(T);
    // A fling too weak to reach another row is dropped, and snap settles the wheel from rest.
    if (row_at(offset + D) == row_at(offset)) D = T = 0;
    snap(offset, scr_spd, D, T);
}

void release_tap(double& offset, double& scr_spd, double shift) {
    // Rounds the shift to whole rows: 100 becomes 80, while 30 becomes 0 and only settles the
    // wheel.
    const double whole = std::trunc((shift + space / 2 * sgn(shift)) / space) * space;
    double D = 0, T = 0;
    const double dir = sgn(whole);
    if (dir != 0)
        while (std::fabs(D) < std::fabs(whole)) {
            // Lengthens the run until it covers the distance. For 80 it stops at D = 90 and T =
            // 10; from offset 0, snap then shortens that to a jump of 8 and a speed of 18, which
            // covers the other 72.
            D += 2 * T;
            T += dir;
        }
    snap(offset, scr_spd, D, T);
    snap(offset, scr_spd, D, T);
}
} // namespace age_wheel

int current_year() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900, and the year is that of the local time zone.
    return tm.tm_year + 1900;
}

const AgeGateTexts& age_gate_texts(const std::string& lang) {
    static const AgeGateTexts de{
        "Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die "
        "entsprechenden Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, "
        "um Ihren Status als Erwachsener zu bestätigen.",
        "Bestätigen",
        "Datenschutzerklärung",
        "Jahr",
        "OK",
        "Abbrechen"};
    static const AgeGateTexts es{
        "Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la "
        "configuración apropiada. Por favor, seleccione su año de nacimiento para "
        "confirmar su estatus de adulto.",
        "Confirmar",
        "Políticas de privacidad",
        "Año",
        "OK",
        "Cancelar"};
    static const AgeGateTexts fr{
        "Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure "
        "les paramètres appropriés. Veuillez sélectionner votre année de naissance pour "
        "confirmer votre statut d'adulte.",
        "Confirmer",
        "Politique de confidentialité",
        "Année",
        "D'accord",
        "Annuler"};
    static const AgeGateTexts it{
        "Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri "
        "l'impostazione appropriata. Seleziona il tuo anno di nascita per confermare il tuo "
        "status di adulto.",
        "Conferma",
        "Informativa privacy",
        "Anno",
        "OK",
        "Annulla"};
    static const AgeGateTexts pl{
        "Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie "
        "ustawienia. Proszę wybrać rok urodzenia, aby potwierdzić swój status dorosłego.",
        "Potwierdź",
        "Polityka prywatności",
        "Rok",
        "OK",
        "Anuluj"};
    static const AgeGateTexts pt{
        "Antes de seus filhos começarem a jogar, precisamos que um adulto configure a "
        "configuração apropriada. Por favor, selecione seu ano de nascimento para "
        "confirmar seu status de adulto.",
        "Confirmar",
        "Política de privacidade",
        "Ano",
        "OK",
        "Cancelar"};
    static const AgeGateTexts en{
        "Before your kids begin playing, we require an adult to configure the appropriate "
        "setting. Please select your birth year to confirm your status as an adult.",
        "Confirm",
        "Privacy policy",
        "Year",
        "OK",
        "Cancel"};
    // Codes must match exactly, so "DE" or "de-DE" gets the English texts. The tables are static,
    // so the returned reference stays valid.
    if (lang == "de") return de;
    if (lang == "es") return es;
    if (lang == "fr") return fr;
    if (lang == "it") return it;
    if (lang == "pl") return pl;
    if (lang == "pt") return pt;
    return en;
}
