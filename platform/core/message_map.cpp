#include "platform/core/message_map.h"

CMessageMap::CMessageMap(const CMessageMap* base, std::initializer_list<MessageMapEntry> entries)
    : m_pBase(base), m_entries(entries) {}

const MessageMapEntry* CMessageMap::Find(UINT message, UINT notifyCode, int id) const {
  for (const CMessageMap* map = this; map != nullptr; map = map->m_pBase) {
    for (const MessageMapEntry& entry : map->m_entries) {
      if (entry.message == message && entry.notifyCode == notifyCode && entry.id == id) return &entry;
    }
  }
  return nullptr;
}
