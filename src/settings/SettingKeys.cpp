/*
 * Builds each page's settings vocabulary. Every key has a name, the control it drives, its kind of
 * entry, when it counts, and a decode that reads its raw value from a card file's record bytes and
 * texts. Camera pages differ by layout, so CameraKeys first resolves the shared lists and
 * switches, then the controls the layout adds, each under its declared key. It marks controls as
 * covered so none appears twice; offsets come from the layout's byte map, then from the shared
 * bytes. MMS and SMTP keys are fixed here, with some controls and bytes taken from the page's
 * variant. keysOf, kindOf and pageKind dispatch on the page type or file kind.
 */
#include "settings/SettingKeys.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app/ModelTable.h"
#include "camera/CameraPage.h"
#include "mms/MmsIds.h"
#include "mms/MmsPage.h"
#include "smtp/SmtpIds.h"
#include "smtp/SmtpPage.h"

namespace qm::settings {

namespace {

using Decode = std::function<std::optional<Raw>(const CardContent&)>;

// A plain number, with no fields and no text.
Raw number(int v) { return Raw{v, {}, {}}; }

// The offset is taken as lying within the record; the decode itself does no bounds check.
Decode byteAt(int offset) {
    return [offset](const CardContent& c) { return std::optional<Raw>(number(c.record[offset])); };
}

// The index is likewise taken as within the decoded texts; the text goes into Raw's text with a
// zero number.
Decode textAt(std::size_t index) {
    return [index](const CardContent& c) { return std::optional<Raw>(Raw{0, {}, c.texts[index]}); };
}

// Pictures per day: tens and units in two bytes.
Decode picturesAt(int offset) {
    // Bytes 2 and 5 give 25 pictures.
    return [offset](const CardContent& c) {
        return std::optional<Raw>(number(c.record[offset] * 10 + c.record[offset + 1]));
    };
}

// Every key starts here: a list that always counts. The other builders change only what differs.
Key list(std::string name, int id, Decode decode, When when = When::Always) {
    Key k;
    k.name = std::move(name);
    k.kind = KeyKind::List;
    k.control = id;
    k.when = when;
    k.decode = std::move(decode);
    return k;
}

// A list whose entries follow the selection of `decider` (the operators of a country).
Key dependentList(std::string name, int id, int decider, Decode decode, When when) {
    Key k = list(std::move(name), id, std::move(decode), when);
    k.dependsOn = decider;
    return k;
}

// A list key with its kind replaced, such as Number, Text or Interval.
Key edit(std::string name, KeyKind kind, int id, Decode decode, When when = When::Always) {
    Key k = list(std::move(name), id, std::move(decode), when);
    k.kind = kind;
    return k;
}

// ---- camera pages: resolved against the page's layout ----

namespace cam = camera::ids;
using camera::FieldRole;

// Bytes 0..31 every camera page shares, by the list or field role that fills them.
struct SharedByte {
    // A member pointer into the page's ListIds. When it is null, the entry is matched by its field
    // role instead.
    int camera::ListIds::*list;  // null: a field role
    FieldRole role;
    int offset;
};
// Offsets 14 to 19 and 25 to 30 have no entry here. Offsets 25 to 28 hold the serial characters,
// which offsetOf resolves on its own.
constexpr SharedByte kSharedBytes[] = {
    {&camera::ListIds::cameraMode, FieldRole::Own, 0},
    {&camera::ListIds::imageSize, FieldRole::Own, 1},
    {&camera::ListIds::videoSize, FieldRole::Own, 2},
    {&camera::ListIds::pictureNumber, FieldRole::Own, 3},
    {nullptr, FieldRole::VideoLength, 4},
    {&camera::ListIds::timeStamp, FieldRole::Own, 5},
    {nullptr, FieldRole::Interval, 6},
    {&camera::ListIds::senseLevel, FieldRole::Own, 7},
    {&camera::ListIds::timer1, FieldRole::Own, 8},
    {&camera::ListIds::sidePir, FieldRole::Own, 9},
    {&camera::ListIds::timeLapse, FieldRole::Own, 10},
    {nullptr, FieldRole::TimeLapseHour, 11},
    {nullptr, FieldRole::TimeLapseMinute, 12},
    {nullptr, FieldRole::TimeLapseSecond, 13},
    {nullptr, FieldRole::Timer1StartHour, 20},
    {nullptr, FieldRole::Timer1StartMinute, 21},
    {nullptr, FieldRole::Timer1StopHour, 22},
    {nullptr, FieldRole::Timer1StopMinute, 23},
    {&camera::ListIds::serialSwitch, FieldRole::Own, 24},
    {&camera::ListIds::timer2, FieldRole::Own, 31},
};

// The named lists and switches of the shared vocabulary, in the order they are applied.
struct NamedList {
    const char* name;
    int camera::ListIds::*list;
};
// date_format has no shared byte, so its decode comes only from the page's byte map, or yields
// nothing.
constexpr NamedList kCameraLists[] = {
    {"camera_mode", &camera::ListIds::cameraMode},
    {"image_size", &camera::ListIds::imageSize},
    {"video_size", &camera::ListIds::videoSize},
    {"picture_number", &camera::ListIds::pictureNumber},
    {"time_stamp", &camera::ListIds::timeStamp},
    {"sense_level", &camera::ListIds::senseLevel},
    {"side_pir", &camera::ListIds::sidePir},
    {"date_format", &camera::ListIds::dateFormat},
};
struct NamedSwitch {
    const char* name;
    int camera::ListIds::*list;
    FieldsFormat format;
};
// Each switch's format decides its fields: serial takes the four serial characters, and the others
// take their SwitchSetup controls.
constexpr NamedSwitch kCameraSwitches[] = {
    {"timer1", &camera::ListIds::timer1, FieldsFormat::TimeRange},
    {"timer2", &camera::ListIds::timer2, FieldsFormat::TimeRange},
    {"time_lapse", &camera::ListIds::timeLapse, FieldsFormat::Clock},
    {"serial", &camera::ListIds::serialSwitch, FieldsFormat::Characters},
};

class CameraKeys {
    using RecordSource = camera::RecordByte::Source;

public:
    // The template id is kept only for the error ownKey throws.
    explicit CameraKeys(const camera::CameraPage& page)
        : layout_(page.layout()), template_(page.dialog().dialogTemplate().id) {}

    // The order matters: shared lists, video length, interval, shared switches, then the layout's
    // own switches, lists and numbers. Because add marks controls as covered, a shared key wins
    // over the page's own. keys_ is moved out, so build is used once per CameraKeys.
    std::vector<Key> build() {
        const camera::ListIds& ids = layout_.listIds;
        for (const NamedList& n : kCameraLists) {
            const int id = ids.*n.list;
            if (id != camera::kNoList) add(list(n.name, id, listDecode(id)));
        }
        // fieldId returns 0 when the layout has no such field, which skips the key.
        if (const int length = fieldId(FieldRole::VideoLength)) {
            const int at = fieldOffset(length);
            add(edit("video_length", KeyKind::Number, length, [at](const CardContent& c) {
                // A stored byte of 9 gives a video length of 10 seconds.
                return std::optional<Raw>(number(c.record[at] + 1));  // stored as seconds - 1
            }));
        }
        // The key drives the unit list, and the number field goes in fields. The decode reads only
        // the field's byte, so the unit itself is not read.
        if (const int interval = fieldId(FieldRole::Interval); interval && ids.intervalUnit) {
            Key k = edit("interval", KeyKind::Interval, ids.intervalUnit,
                         byteAt(fieldOffset(interval)));
            k.fields = {interval};
            add(std::move(k));
        }
        for (const NamedSwitch& n : kCameraSwitches) {
            const int id = ids.*n.list;
            if (id == camera::kNoList) continue;
            std::vector<int> fields;
            if (n.format == FieldsFormat::Characters) {
                fields.assign(std::begin(ids.serialCharacters), std::end(ids.serialCharacters));
            } else if (const camera::SwitchSetup* s = switchOf(id)) {
                fields = s->controls;
            }
            add(switched(n.name, id, n.format, std::move(fields)));
        }
        // The page's own switches, lists and numbers, under the keys their layout declares.
        for (const camera::SwitchSetup& s : layout_.switches)
            if (!covered(s.listId))
                add(switched(ownKey(s.settingsKey, s.listId), s.listId, FieldsFormat::Digits,
                             s.controls));
        for (const camera::ListSetup& l : layout_.lists)
            if (!covered(l.id)) add(list(ownKey(l.settingsKey, l.id), l.id, listDecode(l.id)));
        for (const camera::Binding& b : layout_.bindings)
            if (b.kind == camera::Binding::Kind::Number && !covered(b.number.id))
                add(edit(ownKey(b.number.settingsKey, b.number.id), KeyKind::Number, b.number.id,
                         fieldDecode(b.number.id)));
        return std::move(keys_);
    }

private:
    // A control of the page's own is public only under the key its layout declares; one
    // without is a programming error, never a made-up name in the users' files.
    std::string ownKey(const char* declared, int id) const {
        if (!declared)
            throw std::logic_error("camera page " + std::to_string(template_) + ": control " +
                                   std::to_string(id) + " has no settings key in its layout");
        return declared;
    }

    // The control and every field are covered, so later loops of build skip them.
    void add(Key k) {
        covered_.insert(k.control);
        covered_.insert(k.fields.begin(), k.fields.end());
        keys_.push_back(std::move(k));
    }
    bool covered(int id) const { return covered_.count(id) != 0; }

    // Returns the first number binding with the role, or 0 when there is none.
    int fieldId(FieldRole role) const {
        for (const camera::Binding& b : layout_.bindings)
            if (b.kind == camera::Binding::Kind::Number && b.number.role == role) return b.number.id;
        return 0;
    }
    // A control that is not a number binding counts as the page's own.
    FieldRole roleOf(int id) const {
        for (const camera::Binding& b : layout_.bindings)
            if (b.kind == camera::Binding::Kind::Number && b.number.id == id) return b.number.role;
        return FieldRole::Own;
    }
    const camera::SwitchSetup* switchOf(int listId) const {
        for (const camera::SwitchSetup& s : layout_.switches)
            if (s.listId == listId) return &s;
        return nullptr;
    }

    // Where the record holds a control: the page's byte map first (a later entry wins), then
    // the shared bytes; -1 when nowhere.
    int offsetOf(int id, RecordSource source) const {
        for (auto r = layout_.recordBytes.rbegin(); r != layout_.recordBytes.rend(); ++r)
            if (r->id == id && r->source == source) return r->offset;
        const camera::ListIds& ids = layout_.listIds;
        if (source == RecordSource::List) {
            for (const SharedByte& s : kSharedBytes)
                if (s.list && ids.*s.list == id) return s.offset;
            // The four serial characters sit at bytes 25 to 28; the third one, for example, is at
            // 27.
            for (int i = 0; i < 4; ++i)
                if (ids.serialCharacters[i] == id) return 25 + i;
        }
        if (source == RecordSource::Field) {
            const FieldRole role = roleOf(id);
            // Only a field with a shared role matches, and only entries without a list pointer;
            // Own never matches.
            for (const SharedByte& s : kSharedBytes)
                if (!s.list && role != FieldRole::Own && s.role == role) return s.offset;
        }
        return -1;
    }
    int fieldOffset(int id) const { return offsetOf(id, RecordSource::Field); }

    // A control the record holds nowhere gets a decode that yields nothing.
    Decode listDecode(int id) const {
        const int at = offsetOf(id, RecordSource::List);
        return at < 0 ? Decode([](const CardContent&) { return std::optional<Raw>(); }) : byteAt(at);
    }
    Decode fieldDecode(int id) const {
        const int at = fieldOffset(id);
        return at < 0 ? Decode([](const CardContent&) { return std::optional<Raw>(); }) : byteAt(at);
    }

    // The switch's own byte gives the number. Each field is looked up as a list byte first, then
    // as a number field, and gets -1 when neither is found.
    Key switched(std::string name, int id, FieldsFormat format, std::vector<int> fields) const {
        Key k = list(std::move(name), id, {});
        k.kind = KeyKind::Switched;
        k.format = format;
        k.fields = std::move(fields);
        if (const camera::SwitchSetup* s = switchOf(id)) k.lockedAt = s->lockedAt;
        const int at = offsetOf(id, RecordSource::List);
        std::vector<int> places;
        for (int f : k.fields) {
            int p = offsetOf(f, RecordSource::List);
            if (p < 0) p = fieldOffset(f);
            places.push_back(p);
        }
        // Digits: each digit of the edit has its own byte.
        std::vector<int> digits;
        // Only the EditDigit bytes of the first field are used, in byte-map order.
        if (format == FieldsFormat::Digits)
            for (const camera::RecordByte& r : layout_.recordBytes)
                if (r.source == RecordSource::EditDigit && !k.fields.empty() && r.id == k.fields[0])
                    digits.push_back(r.offset);
        // Digits turns each digit byte into a character, taken modulo 10, so bytes 1, 2 and 13
        // give "123". Other formats return one value per field, and nothing at all when any field
        // has no byte.
        k.decode = [at, places, digits, format](const CardContent& c) -> std::optional<Raw> {
            if (at < 0) return std::nullopt;
            Raw raw = number(c.record[at]);
            if (format == FieldsFormat::Digits) {
                for (int d : digits) raw.text += static_cast<char>('0' + c.record[d] % 10);
                return raw;
            }
            for (int p : places) {
                if (p < 0) return std::nullopt;
                raw.fields.push_back(c.record[p]);
            }
            return raw;
        };
        return k;
    }

    const camera::CameraPageLayout& layout_;
    int template_;
    std::vector<Key> keys_;
    std::set<int> covered_;
};

// ---- MMS pages ----

std::vector<Key> mmsKeys(const mms::MmsPage& page) {
    namespace m = mms::ids;
    const mms::MmsVariant& v = page.variant();
    // Mode reads byte 55: nonzero gives 0 and zero gives 1. Status is byte 1 minus one, and
    // pictures per day is bytes 3 and 4. Country and operator count only in auto mode; the access
    // type and connection texts count only in manual mode.
    return {
        list("mode", m::kMode,
             [](const CardContent& c) { return std::optional<Raw>(number(c.record[55] ? 0 : 1)); }),
        list("country", m::kCountry, byteAt(8), When::AutoMode),
        dependentList("operator", m::kOperator, m::kCountry, byteAt(9), When::AutoMode),
        list("status", m::kStatus,
             [](const CardContent& c) { return std::optional<Raw>(number(c.record[1] - 1)); }),
        edit("pictures_per_day", KeyKind::Number, m::kPictures, picturesAt(3)),
        list("remote_control", v.remoteListId, byteAt(10)),
        list("access_type", m::kAccessType, byteAt(2), When::ManualMode),
        edit("url", KeyKind::Text, m::kUrl, textAt(0), When::ManualMode),
        edit("apn", KeyKind::Text, m::kApn, textAt(1), When::ManualMode),
        edit("gateway", KeyKind::Text, m::kGateway, textAt(2), When::ManualMode),
        edit("port", KeyKind::Text, m::kPort, textAt(3), When::ManualMode),
        edit("account", KeyKind::Text, m::kAccount, textAt(6), When::ManualMode),
        edit("password", KeyKind::Text, m::kPassword, textAt(7), When::ManualMode),
        list("numbers", m::kNumberType, byteAt(7)),
        edit("phone1", KeyKind::Text, m::kPhone1, textAt(4)),
        edit("email", KeyKind::Text, m::kEmail, textAt(5)),
        edit("phone2", KeyKind::Text, m::kPhone2, textAt(8)),
        edit("phone3", KeyKind::Text, m::kPhone3, textAt(9)),
    };
}

// ---- SMTP pages ----

std::vector<Key> smtpKeys(const smtp::SmtpPage& page) {
    namespace s = smtp::ids;
    const smtp::SmtpVariant& v = page.variant();
    // What bytes 6 to 8 hold depends on the variant. If Status is its second entry, it is read
    // from byte 7; a meaning the variant lacks decodes to nothing.
    auto byteOf = [&v](smtp::RecordByte what) {
        for (std::size_t i = 0; i < v.bytes6to8.size(); ++i)
            if (v.bytes6to8[i] == what) return byteAt(6 + static_cast<int>(i));
        return Decode([](const CardContent&) { return std::optional<Raw>(); });
    };
    // Mode follows the same byte-55 rule as the MMS page; country is byte 2 and operator is byte
    // 1.
    std::vector<Key> keys{
        list("mode", s::kMode,
             [](const CardContent& c) { return std::optional<Raw>(number(c.record[55] ? 0 : 1)); }),
        list("country", s::kCountry, byteAt(2), When::AutoMode),
        dependentList("operator", s::kOperator, s::kCountry, byteAt(1), When::AutoMode),
        edit("pictures_per_day", KeyKind::Number, s::kPictures, picturesAt(3)),
    };
    // A variant without a status list has no status key.
    if (v.statusListId) keys.push_back(list("status", v.statusListId, byteOf(smtp::RecordByte::Status)));
    const Key rest[] = {
        list("remote_control", v.remoteListId, byteOf(smtp::RecordByte::RemoteControl)),
        edit("apn", KeyKind::Text, s::kApn, textAt(0), When::ManualMode),
        edit("account", KeyKind::Text, s::kAccount, textAt(1), When::ManualMode),
        edit("password", KeyKind::Text, s::kPassword, textAt(2), When::ManualMode),
        edit("server", KeyKind::Text, s::kServer, textAt(3)),
        edit("port", KeyKind::Text, s::kPort, textAt(4)),
        edit("sender_email", KeyKind::Text, s::kSenderEmail, textAt(5)),
        edit("sender_password", KeyKind::Text, s::kSenderPassword, textAt(6)),
        edit("phone", KeyKind::Text, v.phoneId, textAt(7)),
        edit("recipient", KeyKind::Text, s::kRecipient, textAt(9)),
    };
    // The order is kept, so status, when present, sits between pictures_per_day and
    // remote_control.
    keys.insert(keys.end(), std::begin(rest), std::end(rest));
    return keys;
}

}  // namespace

// Dispatches on the page's dynamic type; any other page is a programming error.
std::vector<Key> keysOf(ui::Page& page) {
    if (const auto* c = dynamic_cast<const camera::CameraPage*>(&page)) return CameraKeys(*c).build();
    if (const auto* m = dynamic_cast<const mms::MmsPage*>(&page)) return mmsKeys(*m);
    if (const auto* s = dynamic_cast<const smtp::SmtpPage*>(&page)) return smtpKeys(*s);
    throw std::logic_error("no settings vocabulary for page " +
                           std::to_string(page.dialog().dialogTemplate().id));
}

// The table is indexed by CardFileKind's value, so its entries must stay in the order Menu, Setup,
// Smtp.
const PageKind& pageKind(core::CardFileKind kind) {
    static const PageKind kinds[] = {
        {core::CardFileKind::Menu, cam::kFolderButton, cam::kFolder, cam::kGenerate, 29, 30},
        {core::CardFileKind::Setup, mms::ids::kFolderButton, mms::ids::kFolder, mms::ids::kGenerate,
         5, 6},
        {core::CardFileKind::Smtp, smtp::ids::kFolderButton, smtp::ids::kFolder,
         smtp::ids::kGenerate, 5, -1},
    };
    return kinds[static_cast<int>(kind)];
}

// Same three types as keysOf, but an unknown page gives nullopt instead of throwing.
std::optional<core::CardFileKind> kindOf(const ui::Page& page) {
    if (dynamic_cast<const camera::CameraPage*>(&page)) return core::CardFileKind::Menu;
    if (dynamic_cast<const mms::MmsPage*>(&page)) return core::CardFileKind::Setup;
    if (dynamic_cast<const smtp::SmtpPage*>(&page)) return core::CardFileKind::Smtp;
    return std::nullopt;
}

// Returns 0 for a model outside 1 to kModelCount, or when the model has no MMS or SMTP page
// enabled for that kind.
int pageFor(int model, core::CardFileKind kind) {
    if (model < 1 || model > app::kModelCount) return 0;
    const app::ModelInfo& m = app::modelInfo(model);
    switch (kind) {
        case core::CardFileKind::Menu: return m.cameraPage;
        case core::CardFileKind::Setup: return m.mmsEnabled ? m.mmsPage : 0;
        case core::CardFileKind::Smtp: return m.smtpEnabled ? m.smtpPage : 0;
    }
    return 0;
}

}  // namespace qm::settings
