/*
 * Loads the test accounts from the settings and lets one be picked in a popup. Ask shows the sheet
 * and returns a task, Choose records the pick and hides the sheet, and the end of hiding completes
 * the task.
 */
#include "platform/desktop/accounts/test_account_sheet.h"

#include "platform/engine/assets.h"
#include "platform/engine/scene/property.h"

namespace zemko {

std::vector<TestAccount> TestAccount::All() {
    TestAccounts settings;
    Assets::LoadSettings("TestAccounts", settings);
    return settings.accounts;
}

std::optional<TestAccount> TestAccount::Find(const QString& id) {
    const auto accounts = All();
    const auto found = std::ranges::find(accounts, id, &TestAccount::id);
    return found == accounts.end() ? std::nullopt : std::optional(*found);
}

QString TestAccount::Token() const {
    return Json::Print(QJsonObject{{"sub", id}, {"name", name}, {"email", email}});
}

Task<std::optional<TestAccount>> TestAccountSheet::Ask(QString provider) {
    auto* sheet = qobject_cast<TestAccountSheet*>(Popups::Ins().Create("TestAccountSheet"));
    SetProperty(sheet, sheet->provider, provider, &TestAccountSheet::providerChanged);
    const Deferred<std::optional<TestAccount>> answer;
    // The pick is read only now, so a sheet that closes without one answers with none.
    sheet->hideFinished.Add(sheet, [sheet, answer] { answer.Resolve(sheet->chosen); });
    Popups::Ins().Show(sheet, false);
    return answer.GetTask();
}

void TestAccountSheet::Choose(const QString& accountId) {
    // Once the sheet is no longer open, a further call cannot change the pick.
    if (IsOpen())
        Guarded([&] { chosen = TestAccount::Find(accountId); });
    Hide();
}

} // namespace zemko
