#pragma once
// Internal: state of a connection (session, transaction counts, processed
// texts). Included only by pldb's own sources.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Conexao.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/detail/Sessao.h"

namespace pl {

struct TnDMConexao::Impl {
  TConfigConexao cfg;
  std::unique_ptr<detail::TSessao> sessao;

  std::map<int, int> nivel;       // write nest depth per transaction id
  int nivelRO = 0;                // read-only starts joined to the physical transaction
  bool fisicaRO = false;          // the physical transaction was opened read-only
  std::map<int, int> desfeitas;   // outer levels still to be closed after a rollback
  std::chrono::steady_clock::time_point inicio;
  bool interrompidaAoAbrir = false;  // a stop was asked for before the physical transaction opened
  int savepoints = 0;
  int adiamentos = 0;  // open TAdiamentoGravacao scopes
  // The save points open with the open unit of a TGrupoGravacao (-1: none):
  // at that depth a scope's end leaves its rows waiting for the group.
  int profundidadeUnidade = -1;
  int proximoSavepoint = 0;
  // Counts the ends of physical transactions: a save point of an ended one
  // is gone, though another may carry its name now.
  unsigned geracaoSavepoints = 0;
  std::unordered_map<const TSavePoint*, unsigned> geracaoDoPonto;  // of the open Firebird ones
  // Counts the statements that may have changed what a query answers (any
  // but a query, batches of rows, undone transactions and save points):
  // the answers TLeiturasMemorizadas keeps are dropped when it moves.
  std::uint64_t geracaoEscritas = 0;
  // What waits for the real commit (AposCommit), in order.
  std::vector<std::function<void()>> aposCommit;

  // Texts already through the pipeline, per conversion setting, found by a
  // view of the text (no copy of it on every call).
  struct THashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const noexcept { return std::hash<std::string_view>{}(t); }
  };
  std::unordered_map<std::string, std::shared_ptr<const TSqlProcessado>, THashTexto, std::equal_to<>>
      processados[2];

  int TotalNivel() const;
  bool Pendente() const;
  void AbrirFisica(bool somenteLeitura);
  void FecharFisica();
  // A stop was asked for since the write transaction opened (outside a
  // TInterrupcaoPropria): it is not to be committed.
  bool ConfirmacaoInterrompida() const;
  // Then undoes it and raises EAbort.
  void RecusarConfirmacaoInterrompida();
  // Undoes the physical transaction; every open level becomes pending.
  void DesfazerTudo() noexcept;
  // Runs what waited for the commit just done; raises the first error after
  // running them all.
  void ExecutarAposCommit();

  // The pipeline result of a text (name already resolved).
  std::shared_ptr<const TSqlProcessado> Processar(std::string_view texto);
  // Runs a processed statement: in the open transaction (a failure there
  // undoes it, unless a save point is open) or in one of its own.
  detail::TResultado Rodar(const TSqlProcessado& p, const std::vector<Variant>& valores, bool buscarLinhas);
  // Runs a processed statement once per row: in the open transaction as one
  // prepared statement (a failure undoes it as above), or outside one each
  // row in a transaction of its own, as Rodar would.
  // With `adiavel`, inside a TAdiamentoGravacao scope, the rows may wait in
  // the session (TSessao::AdiarLote).
  std::int64_t RodarLote(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas,
                         bool adiavel = false);
  // Sends the rows waiting in the session; a failure undoes the transaction
  // as a failing statement would.
  void EnviarAdiados();

 private:
  // Rodar and RodarLote with the values of every placeholder given.
  detail::TResultado RodarSemFixos(const TSqlProcessado& p, const std::vector<Variant>& valores, bool buscarLinhas);
  std::int64_t RodarLoteSemFixos(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas,
                                 bool adiavel);
};

}  // namespace pl
