// The window's design file reader and the button's property store on arbitrary bytes:
// never a crash, every problem a warning, and what was understood is kept and given back.
//   1  Parse(bytes) returns, whatever the bytes.
//   2  A valid section appended to the bytes is read back exactly, whatever came before.
//   3  Format then Parse gives the same design again, with no warning (the exact round trip).
//   4  Each control's state loaded into a button, saved and loaded into a second button
//      gives the same nineteen properties, again with no warning.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "fuzz/ButtonValues.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QtOffscreen.h"
#include "platform/store/DesignFile.h"
#include "platform/store/PropertyBag.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"

namespace {

using platform::Design;
using platform::DesignControl;

constexpr int kButtonsPerInput = 3;   // each load repaints nineteen times: keep inputs fast
const QString kProbeName = QStringLiteral("FuzzProbe7");
const QByteArray kProbeSection = "\n[FuzzProbe7]\nkind = StylerButton\ntheme = 3\ncaption = \"整理\"\n"
                                 "font = \"宋体\", 10.5, weight 700, charset 134, italic\n";

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

bool SameDesign(const Design& a, const Design& b, QString* where)
{
    if (a.controls.size() != b.controls.size()) {
        *where = QStringLiteral("number of controls %1 vs %2").arg(a.controls.size()).arg(b.controls.size());
        return false;
    }
    for (std::size_t i = 0; i < a.controls.size(); ++i) {
        const DesignControl& ca = a.controls[i];
        const DesignControl& cb = b.controls[i];
        const auto& ea = ca.properties.Entries();
        const auto& eb = cb.properties.Entries();
        if (ca.name != cb.name || ca.kind != cb.kind || ea.size() != eb.size()) {
            *where = QStringLiteral("control %1: [%2] kind %3, %4 keys vs [%5] kind %6, %7 keys")
                         .arg(i).arg(ca.name, ca.kind).arg(ea.size()).arg(cb.name, cb.kind).arg(eb.size());
            return false;
        }
        for (std::size_t k = 0; k < ea.size(); ++k) {
            if (ea[k].key != eb[k].key || !(ea[k].value == eb[k].value)) {
                *where = QStringLiteral("[%1] %2 = %3 came back as %4 = %5")
                             .arg(ca.name, ea[k].key, platform::FormatStoredValue(ea[k].value), eb[k].key,
                                  platform::FormatStoredValue(eb[k].value));
                return false;
            }
        }
    }
    return true;
}

void CheckProbe(const QByteArray& input)
{
    if (input.contains("\n[FuzzProbe7") || input.toLower().contains("fuzzprobe7"))
        return;   // the input already has a section of that name: the second one is ignored
    const QByteArray bytes = input + kProbeSection;
    const Design design = platform::DesignFile::Parse(bytes, QStringLiteral("fuzz.design"), [](const QString&) {});
    const DesignControl* probe = design.Find(kProbeName);
    if (!probe)
        fuzzcheck::Fail("a valid section after the fuzzed bytes was lost", View(bytes));
    const platform::PropertyBag& bag = probe->properties;
    const auto font = bag.ReadFont(u"Font", nullptr);
    const bool kept = probe->kind == QStringLiteral("StylerButton") && bag.Entries().size() == 3
        && bag.ReadInt32(u"Theme", 0) == 3 && bag.ReadString(u"Caption", {}) == QStringLiteral("整理") && font
        && font->Name == QStringLiteral("宋体") && font->Size == 10.5 && font->Weight == 700 && font->Italic;
    if (!kept)
        fuzzcheck::Fail("the keys of a valid section after the fuzzed bytes did not come back", View(bytes));
}

void CheckRoundTrip(const Design& design)
{
    const QByteArray text = platform::DesignFile::Format(design);
    int warnings = 0;
    QString first;
    const Design again = platform::DesignFile::Parse(text, QStringLiteral("formatted.design"), [&](const QString& w) {
        if (warnings++ == 0)
            first = w;
    });
    if (warnings != 0)
        fuzzcheck::Fail("reading a formatted design warned", (first + u'\n' + QString::fromUtf8(text)).toStdString());
    QString where;
    if (!SameDesign(design, again, &where))
        fuzzcheck::Fail("format then parse changed the design", (where + u'\n' + QString::fromUtf8(text)).toStdString());
}

void CheckButtonRoundTrip(const DesignControl& control)
{
    styler::RecordingHost host;
    host.userMode = false;   // no hover timer
    platform::PropertyBag loaded = control.properties;   // ReadProperties takes it by reference
    loaded.SetWarningSink([](const QString&) {});
    styler::StylerButton first(host, 24, 12);
    first.ReadProperties(loaded);

    platform::PropertyBag saved;
    int warnings = 0;
    saved.SetWarningSink([&](const QString&) { ++warnings; });
    first.WriteProperties(saved);
    styler::StylerButton second(host, 24, 12);
    second.ReadProperties(saved);
    if (warnings != 0)
        fuzzcheck::Fail("reading what the button saved warned", control.name.toStdString());
    if (const QString key = fuzzcheck::FirstDifference(first, second); !key.isEmpty())
        fuzzcheck::Fail("save and load changed a property", (control.name + u' ' + key).toStdString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzzcheck::StartOffscreenGui(*argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const Design design = platform::DesignFile::Parse(input, QStringLiteral("fuzz.design"), [](const QString&) {});
    CheckProbe(input);
    CheckRoundTrip(design);
    for (std::size_t i = 0; i < design.controls.size() && i < kButtonsPerInput; ++i)
        CheckButtonRoundTrip(design.controls[i]);
    return 0;
}
