#pragma once
// The history triggers (such as those of AFASTAMENTO) record every change
// unless the current transaction says otherwise. A correction that must not
// leave history calls this inside its own transaction: only that
// transaction's statements go unrecorded, other connections keep their
// history, and the mark ends with the transaction (commit or rollback).
// Nothing is switched off with DDL and no reconnection is needed.

namespace pl {

class TnDMConexao;

// Raises when no transaction is open on the connection.
void SuprimirHistoricoNaTransacao(TnDMConexao* con = nullptr);

}  // namespace pl
