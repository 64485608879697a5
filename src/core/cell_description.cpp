#include "cell_description.h"

#include "numbers.h"

namespace {

// The category as a cell shows it, in words.
QString categoryWords(Category category)
{
    switch (category) {
    case Category::NonMetal: return QStringLiteral("non-métal");
    case Category::Metal: return QStringLiteral("métal");
    case Category::Solid: return QStringLiteral("solide");
    case Category::Gas: return QStringLiteral("gaz");
    case Category::Liquid: return QStringLiteral("liquide");
    case Category::Alkali: return QStringLiteral("métal alcalin");
    case Category::AlkalineEarth: return QStringLiteral("métal alcalino-terreux");
    case Category::Halogen: return QStringLiteral("halogène");
    case Category::NobleGas: return QStringLiteral("gaz noble");
    case Category::Radioactive: return QStringLiteral("radioactif");
    case Category::None: break;
    }
    return {};
}

// What the cell shows of the element in `mode`: its category, or its radius as a sphere.
QString modeWords(const Element &element, ColouringMode mode)
{
    if (mode != ColouringMode::Radius)
        return categoryWords(describe(mode).categoryOf(element));
    if (element.atomicRadius == 0)
        return {};
    return QStringLiteral("rayon atomique %1 nm").arg(formatPicture(element.atomicRadius, u"0.000###"));
}

} // namespace

QString cellDescription(const Element &element, ColouringMode mode)
{
    QString words = QStringLiteral("numéro atomique %1, masse molaire %2 g/mol")
                        .arg(element.z)
                        .arg(formatPicture(element.molarMass, u"##0.0#"));
    const QString shown = modeWords(element, mode);
    if (!shown.isEmpty())
        words += QStringLiteral(", ") + shown;
    return words;
}
