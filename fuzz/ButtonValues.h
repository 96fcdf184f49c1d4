#pragma once

#include <QtCore/QString>

#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/StylerButton.h"

// Comparing the values of the property table: fonts and pictures are objects, held by
// reference, so two buttons agree when the descriptions and the image data agree.
namespace fuzzcheck {

inline bool SameValue(const styler::PropertyValue& a, const styler::PropertyValue& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* fa = std::get_if<platform::FontRef>(&a)) {
        const auto& fb = std::get<platform::FontRef>(b);
        return fa->get() == fb.get() || (*fa && fb && **fa == *fb);
    }
    if (const auto* pa = std::get_if<platform::PictureRef>(&a)) {
        const auto& pb = std::get<platform::PictureRef>(b);
        return pa->get() == pb.get() || (*pa && pb && (*pa)->Data() == pb->Data());
    }
    return a == b;
}

// The key of the first property on which the two buttons differ; empty when none does.
inline QString FirstDifference(const styler::StylerButton& a, const styler::StylerButton& b)
{
    for (const styler::PropertyRow& row : styler::PropertyTable())
        if (!SameValue(row.get(a), row.get(b)))
            return row.key;
    return {};
}

} // namespace fuzzcheck
