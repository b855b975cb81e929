// Process-wide caches of the event configuration. The cache keeps one master
// dataset per kind; callers get a copy of its rows. A copy rather than a
// shared clone: clones of one dataset share its row store and its list of
// views, which other threads would then change without a lock, and a caller's
// edits would reach every other run.
#include "wagebase/event-cache/EventoCache.h"

#include <array>
#include <mutex>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

enum TTipoCache : int {
  tcEvento,
  tcEventoAgrupado,
  tcEventoTpContr,
  tcEventoTipoCalc,
  tcEventoSituacao,
  tcEventoSubst,
  tcEventoBase,
  tcSituacao,
  tcEventoFormula,
  tcEventoFormulaCampo,
  tcEventoSelecao,
  tcQuantidade
};

// Stored statement of each cache, in TTipoCache order.
constexpr std::array<const char*, tcQuantidade> kSQL = {
    "EventoCache01", "EventoCache01", "EventoCache02", "EventoCache03", "EventoCache04", "EventoCache05",
    "EventoCache06", "Situacao01",    "EventoCache07", "EventoCache08", "EventoCache09",
};

struct TCaches {
  std::mutex mtx;
  std::string banco;  // the database the masters were read from
  bool temVersao = false;
  int versao = 0;
  std::array<std::unique_ptr<pl::TnClientDataSet>, tcQuantidade> mestres;
  std::uint64_t leituras = 0;

  void Invalidar() {
    for (auto& m : mestres) m.reset();
  }
};

TCaches& Caches() {
  static TCaches c;
  return c;
}

// Names the database of the process's connection ("" without one).
std::string BancoAtual() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) return {};
  return std::to_string(static_cast<int>(con->PegarTipoCon())) + "|" + con->Config().Banco;
}

// Caller holds the lock. Another database makes every cache and the version
// stale.
void ConferirBanco(TCaches& c) {
  std::string banco = BancoAtual();
  if (banco == c.banco) return;
  c.Invalidar();
  c.temVersao = false;
  c.banco = std::move(banco);
}

std::unique_ptr<pl::TnClientDataSet> Pegar(TTipoCache tipo, bool refresh) {
  TCaches& c = Caches();
  std::lock_guard<std::mutex> lock(c.mtx);
  ConferirBanco(c);
  auto& mestre = c.mestres[tipo];
  if (refresh || !mestre) {
    // A failed read leaves no master, so the next call reads again.
    mestre.reset();
    mestre = pl::ExecutarSQL(kSQL[tipo]);
    ++c.leituras;
  }
  auto copia = pl::CloneCDS(*mestre, false);
  copia->First();
  return copia;
}

}  // namespace

bool AtualizarEventos(int versao) {
  TCaches& c = Caches();
  std::lock_guard<std::mutex> lock(c.mtx);
  ConferirBanco(c);
  if (c.temVersao && c.versao == versao) return false;
  c.Invalidar();
  c.temVersao = true;
  c.versao = versao;
  return true;
}

std::unique_ptr<pl::TnClientDataSet> PegarEvento(bool refresh) { return Pegar(tcEvento, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoAgrupado(bool refresh) { return Pegar(tcEventoAgrupado, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoTpContr(bool refresh) { return Pegar(tcEventoTpContr, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoTipoCalc(bool refresh) { return Pegar(tcEventoTipoCalc, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoSituacao(bool refresh) { return Pegar(tcEventoSituacao, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoSubst(bool refresh) { return Pegar(tcEventoSubst, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoBase(bool refresh) { return Pegar(tcEventoBase, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarSituacao(bool refresh) { return Pegar(tcSituacao, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoFormula(bool refresh) { return Pegar(tcEventoFormula, refresh); }
std::unique_ptr<pl::TnClientDataSet> PegarEventoFormulaCampo(bool refresh) {
  return Pegar(tcEventoFormulaCampo, refresh);
}
std::unique_ptr<pl::TnClientDataSet> PegarEventoSelecao(bool refresh) { return Pegar(tcEventoSelecao, refresh); }

void LimparCacheEventos() {
  TCaches& c = Caches();
  std::lock_guard<std::mutex> lock(c.mtx);
  c.Invalidar();
  c.temVersao = false;
  c.banco.clear();
}

std::uint64_t LeiturasCacheEventos() {
  TCaches& c = Caches();
  std::lock_guard<std::mutex> lock(c.mtx);
  return c.leituras;
}
