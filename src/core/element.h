// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One chemical element as the catalogue describes it, and the readers of its composite texts.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace tp {

// The chemical families that the classification colours; the numbers are the catalogue's codes.
enum class Family : int { None = 0, Alkali = 1, AlkalineEarth = 2, Halogen = 3, NobleGas = 4 };

struct IsotopePair {
    std::int16_t massNumber;
    double abundance; // percent
};

struct Shell {
    QChar letter;
    int count;
};

// The natural isotope composition of an element that has no natural isotope.
inline constexpr QStringView kNoNaturalIsotope = u"aucun";

// The pairs of a natural isotope composition ("1*99.99*2*0.01*" → (1, 99.99), (2, 0.01)), in
// the order of the text. Abundances are read with a full stop whatever the locale. "aucun" gives
// no pair, and so does an unfinished pair at the end of a malformed text.
QList<IsotopePair> isotopePairs(QStringView composition);

// Each shell letter ("KLMN") with its count from the structure (" 2 8 14 2"), in order. A letter
// whose count is missing gets 0, the way the card prints it; extra counts are ignored.
QList<Shell> shells(QStringView letters, QStringView structure);

// Technetium, promethium and every element after bismuth.
bool isRadioactive(int z);

// Atoms in one molecule of the element's simple substance as its formula is written: 2 for H2,
// N2, O2, F2, Cl2, Br2 and I2, 4 for P4, 8 for S8; 1 for the others, written as the symbol alone.
int formulaAtomCount(int z);

// Carbon and arsenic pass from solid to gas at normal pressure: the temperature of their change
// of state is a sublimation, not a melting.
bool sublimes(int z);

// A record of the catalogue. Numbers are single precision, as the data is written; 0 stands for
// a value that is not known (temperatures, radius) or, for the year, for antiquity.
struct Element {
    int z = 0;
    QString symbol{};        // "Fe"
    QString name{};          // French, in lower case: "fer"
    float molarMass = 0;     // g/mol
    float meltingPoint = 0;  // °C; the sublimation temperature for carbon and arsenic
    float boilingPoint = 0;  // °C
    QString state{};         // at normal temperature and pressure: "solide", "liquide" or "gaz"
    float discoveryYear = 0; // 0 when known since antiquity
    float atomicRadius = 0;  // nm
    Family family = Family::None;
    QString structure{};    // electrons per shell, a blank before each count: " 2 8 14 2"
    QString isotopes{};     // natural composition, "54*5.8*56*91.72*…", or "aucun"
    QString description{};  // a French paragraph; every metal's begins with "Métal"
    QString shellLetters{}; // the occupied shells, one letter per period: "KLMN"

    // A metal is an element whose description begins with "M" (case-sensitive).
    bool isMetal() const { return !description.isEmpty() && description.front() == u'M'; }
    bool isRadioactive() const { return tp::isRadioactive(z); }
    int formulaAtomCount() const { return tp::formulaAtomCount(z); }
    bool sublimes() const { return tp::sublimes(z); }
    QList<IsotopePair> isotopePairs() const { return tp::isotopePairs(isotopes); }
    QList<Shell> shells() const { return tp::shells(shellLetters, structure); }
};

} // namespace tp
