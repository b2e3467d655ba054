/*
 * Registers the three record types in one call; a new record type must join its template list.
 */
#include "app/backend/records/app_records.h"

#include "app/backend/records/ivra_local_data.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/backend/records/user_save_data.h"

namespace vela {

void RegisterAppRecords() {
    LocalData::Register<UserSaveData, UserChatSaveData, IvraLocalData>();
}

} // namespace vela
