/*
 * Builds the PGM382 screen for one system-wide attribute record: three two-choice combos, a codec
 * combo and three check boxes, each placed as a captioned row and bound to its getter and setter.
 * The ordinary rows go through the shell's field bindings. The codec row is a special field, so it
 * is shown by refreshSpecial and stored by writeSpecial. The codec combo is built empty and then
 * filled with as many names as the edition's count allows, and both special handlers compare the
 * stored codec against that item count.
 */
#include "screens/net_gain_hotel_ip/U13_382.h"

#include "dbimage/buildProfile.h"
#include "dbimage/ipPhone.h"
#include "platform/controls.h"

#include <QVBoxLayout>

#include <vector>

namespace {

// The only special tag. Both handlers ignore the row they are given, since the codec is the one
// special row.
enum NovxIpPhoneSpecial { Codec = 1 };

// The older KAZU form offers the first four codecs.
const char* const kCodecs[] = {"G.711_ALAW", "G.711_ULAW", "G.723.1", "G.729", "G.729A"};
const PerEdition<int> kNovxIpPhoneCodecCount{{5, 5, 5, 5, 4}};

// Binds a field that takes 0 or 1 to a control. Where the block is absent, the binding is narrowed
// with only(0), as the codec binding is below.
template <auto Get, auto Set> FieldBinding novxIpPhoneFlag(const char* control, bool present) {
    const FieldBinding row = bindField<Get, Set>(control, 0, 1, "");
    return present ? row : row.only(0);
}

struct NovxIpPhoneRow {
    const char* caption;
    // A null pointer makes a check box and any other string a combo, so the codec's empty string
    // gives a combo with no items.
    const char* items; // a combo's items split by '|'; none for a check box
    FieldBinding field;
};

} // namespace

TF13_382::TF13_382()
    : ProgrammingScreen({.formName = QStringLiteral("F13_382"),
                         .caption = activeEdition() == Edition::OKAZU
                                        ? QStringLiteral("F13_382")
                                        : QStringLiteral("NOVX/IP Phone Attribute"),
                         .pgmText = QStringLiteral("(PGM382)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(373, 261),
                         .ignoresOldDb = true,
                         .buttonHints = true}) {
    addTitlePanel(body(), QStringLiteral("Panel5"),
                  QStringLiteral("NOVX/IP Phone Attribute(PGM382)"));
    // Editions whose layout lacks the block show its fields disabled.
    const bool present = isPresent(iphCodecType);
    FieldBinding codec = specialField("CP_cmb_CodecType", Codec);
    if (!present) codec = codec.only(0);
    // clang-format off
    const NovxIpPhoneRow rows[] = {
        {"  Transfer Mode", "IP|MAC", novxIpPhoneFlag<get_iph_transfer_mode, set_iph_transfer_mode>("CP_cmb_TransferMode", present)},
        {"  Casting Mode", "Unicast|Multicast", novxIpPhoneFlag<get_iph_casting_mode, set_iph_casting_mode>("CP_cmb_Casting", present)},
        {"  Tone Generation", "Remote|QVT", novxIpPhoneFlag<get_iph_tone_generation, set_iph_tone_generation>("CP_cmb_ToneGeneration", present)},
        {"  Codec Type", "", codec},
        {"  Peer to Peer", nullptr, novxIpPhoneFlag<get_iph_peer_to_peer, set_iph_peer_to_peer>("CP_chb_PeerToPeer", present)},
        {"  First Access NOVX CO", nullptr, novxIpPhoneFlag<get_iph_first_access_novx_co, set_iph_first_access_novx_co>("CP_chb_FirstAccess", present)},
        {"  Ring w/o CO Ring Assign", nullptr, novxIpPhoneFlag<get_iph_ring_without_co_ring_assign, set_iph_ring_without_co_ring_assign>("CP_chb_CoRingAssign", present)},
    };
    // clang-format on
    std::vector<FieldBinding> bindings;
    for (const NovxIpPhoneRow& row : rows) {
        const QString name = QString::fromLatin1(row.field.control);
        QWidget* control = nullptr;
        if (row.items) {
            auto* combo = new ComboBox(this, name, ComboBox::DropDownList);
            // SkipEmptyParts leaves the codec combo empty here; its names are added after the
            // loop.
            combo->setItems(QString::fromLatin1(row.items).split(u'|', Qt::SkipEmptyParts));
            combo->setFixedWidth(120);
            control = combo;
        } else {
            control = new CheckBox(this, name);
        }
        addFieldRow(body(), "Panel_" + name, QString::fromLatin1(row.caption), {control});
        // The bindings keep the rows' order, so the codec is fourth.
        bindings.push_back(row.field);
    }
    auto* codecs = component<ComboBox>(QStringLiteral("CP_cmb_CodecType"));
    // Item i stands for stored codec value i: both handlers map the combo index and the stored
    // byte one to one, so choosing index 3 stores 3.
    for (int i = 0; i < kNovxIpPhoneCodecCount(); ++i)
        codecs->addItem(QString::fromLatin1(kCodecs[i]));
    body()->addStretch(1);
    setBindings(bindings);
}

// A stored codec beyond the list leaves the box without a choice: no item names it.
void TF13_382::refreshSpecial(const FieldBinding&) {
    auto* combo = component<ComboBox>(QStringLiteral("CP_cmb_CodecType"));
    const int codec = get_iph_codec_type();
    // For example, on the four-codec form a stored 4 is not below the item count of 4, so the box
    // shows -1.
    combo->setItemIndex(codec < combo->itemCount() ? codec : -1);
}

// No choice keeps the stored codec, but one the list has no item for is refused until an item is
// chosen.
bool TF13_382::writeSpecial(const FieldBinding&) {
    auto* combo = component<ComboBox>(QStringLiteral("CP_cmb_CodecType"));
    const int codec = combo->itemIndex();
    // A chosen item is always within the list, so it is stored without further checks.
    if (codec >= 0) {
        set_iph_codec_type(uint8_t(codec));
        return true;
    }
    if (get_iph_codec_type() < combo->itemCount()) return true;
    refuse(combo, {});
    return false;
}
