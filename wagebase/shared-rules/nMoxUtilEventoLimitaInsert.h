#pragma once
// Health-plan events (calculation procedure 068) are posted through their own
// routine, never among the variable events.
#include <cstdint>
#include <string>

class TnMoxUtilEventoLimitaInsert {
 public:
  // Registers itself in the utility registry; the destructor removes it.
  TnMoxUtilEventoLimitaInsert();
  ~TnMoxUtilEventoLimitaInsert();
  TnMoxUtilEventoLimitaInsert(const TnMoxUtilEventoLimitaInsert&) = delete;
  TnMoxUtilEventoLimitaInsert& operator=(const TnMoxUtilEventoLimitaInsert&) = delete;

  // The event being posted.
  std::int32_t CodigoEvento = 0;
  // The event's procedure code as text after the check ("0" without one).
  std::string Procedimento068;
  // The message the caller raises; empty when the posting is allowed.
  std::string MsgRaise;

  // True when the event uses procedure 68 (the posting must be refused with
  // MsgRaise).
  bool VerificarEhPossivelInsertEvento();
  // Fills MsgRaise from Procedimento068.
  void MensagemEventoUsaProcedimento068();
};
