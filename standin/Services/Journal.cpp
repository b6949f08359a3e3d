#include "Platform.h"

using namespace standin;

namespace vexa {
namespace {

struct JournalCheckData final : IJournalCheckData {
    void SetKey(const std::wstring& key) override { data.key = key; }
    void SetValue(const std::wstring& text, CheckDataKind kind) override
    {
        data.text = text;
        data.kind = kind;
    }

    CheckData data;
};

} // namespace

OwnerPtr<IJournalCheckData> IJournalCheckData::Create()
{
    return Offer(Service::CheckData, WrapInOwnerPtr(new JournalCheckData));
}

bool JournalUtils::IsInReplay()
{
    return ThePlatform().journal.isReplaying;
}

bool JournalUtils::LogOrCompareCheckData(OwnerPtr<IJournalCheckData> opData)
{
    Journal& journal = ThePlatform().journal;
    const CheckData& data = static_cast<JournalCheckData&>(*opData).data;
    if (!journal.isReplaying) {
        journal.recorded.push_back(data);
        return true;
    }

    const size_t position = journal.replayed++;
    if (position < journal.recorded.size() && journal.recorded[position] == data)
        return true;
    journal.mismatches.push_back(data);
    return false;
}

} // namespace vexa
