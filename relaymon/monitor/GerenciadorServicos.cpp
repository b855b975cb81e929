#include "relaymon/monitor/GerenciadorServicos.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace relaymon {

const char* NomeStatus(TStatusServico s) {
  switch (s) {
    case TStatusServico::Iniciando: return "Iniciando";
    case TStatusServico::Executando: return "Executando";
    case TStatusServico::Pausado: return "Pausado";
    case TStatusServico::Finalizado: return "Finalizado";
    case TStatusServico::NaoRespondendo: return "Não Respondendo";
  }
  return "";
}

const char* NomeTipoServico(TnTipoServico t) {
  switch (t) {
    case TnTipoServico::eSocial: return "eSocial";
    case TnTipoServico::EFDReinf: return "EFD-Reinf";
    case TnTipoServico::EventosAutomaticos: return "Eventos Automáticos";
  }
  return "";
}

// --- list -----------------------------------------------------------------------

TMapCdsServicos* TListaServicos::Localizar(int idServico) {
  auto it = std::lower_bound(linhas_.begin(), linhas_.end(), idServico,
                             [](const TMapCdsServicos& l, int id) { return l.IdServico < id; });
  return it != linhas_.end() && it->IdServico == idServico ? &*it : nullptr;
}

const TMapCdsServicos* TListaServicos::Localizar(int idServico) const {
  return const_cast<TListaServicos*>(this)->Localizar(idServico);
}

void TListaServicos::Incluir(TMapCdsServicos linha) {
  auto it = std::lower_bound(linhas_.begin(), linhas_.end(), linha.IdServico,
                             [](const TMapCdsServicos& l, int id) { return l.IdServico < id; });
  linhas_.insert(it, std::move(linha));
}

// --- watchdog -------------------------------------------------------------------

TrelaymonMonitorExecucaoServico::TrelaymonMonitorExecucaoServico(TListaServicos& cdsServicos, TFilaUI& fila,
                                                                 TRelogio relogio, bool iniciar)
    : cds_(cdsServicos), fila_(fila), relogio_(std::move(relogio)) {
  if (!relogio_) relogio_ = [] { return std::chrono::system_clock::now(); };
  if (iniciar) thread_ = std::thread([this] { Execute(); });
}

TrelaymonMonitorExecucaoServico::~TrelaymonMonitorExecucaoServico() { Terminar(); }

void TrelaymonMonitorExecucaoServico::Terminar() {
  terminar_ = true;
  if (thread_.joinable()) thread_.join();
}

void TrelaymonMonitorExecucaoServico::Execute() {
  int contador = 0;
  while (!terminar_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    if (++contador >= kIntervaloSegundos) {
      contador = 0;
      try {
        fila_.Sincronizar([this] { Verificar(); });
      } catch (...) {
        // the check only changes memory; nothing to report
      }
    }
  }
}

void TrelaymonMonitorExecucaoServico::Verificar() {
  const auto agora = relogio_();
  for (auto& l : cds_.Linhas()) {
    if (l.Status == TStatusServico::Finalizado) continue;
    const auto seg = std::chrono::duration_cast<std::chrono::seconds>(agora - l.DataHoraAtu).count();
    if (seg > kIntervaloSegundos) l.Status = TStatusServico::NaoRespondendo;
  }
}

// --- manager --------------------------------------------------------------------

TnMoxEscrituracaoGerenciadorServicos::TnMoxEscrituracaoGerenciadorServicos(TListaServicos& cdsServicos,
                                                                           TFilaUI& fila, pl::TnDMConexao* con,
                                                                           TRelogio relogio, bool iniciarWatchdog)
    : cdsServicos_(cdsServicos), con_(con), relogio_(std::move(relogio)) {
  if (!relogio_) relogio_ = [] { return std::chrono::system_clock::now(); };
  FMonitorExecucaoServico =
      std::make_unique<TrelaymonMonitorExecucaoServico>(cdsServicos_, fila, relogio_, iniciarWatchdog);
}

TnMoxEscrituracaoGerenciadorServicos::~TnMoxEscrituracaoGerenciadorServicos() { FMonitorExecucaoServico.reset(); }

pl::TnDMConexao& TnMoxEscrituracaoGerenciadorServicos::Con() const {
  pl::TnDMConexao* c = con_ ? con_ : pl::nDMConexao();
  if (!c) throw std::runtime_error("sem conexão com o banco de dados");
  return *c;
}

void TnMoxEscrituracaoGerenciadorServicos::Executar() {
  struct TLido {
    int id, servico, ini, fim;
  };
  std::vector<TLido> lidos;
  try {
    pl::TnDMConexao& con = Con();
    pl::TTransacaoRO ro(&con);
    try {
      auto cur = pl::ExecutarSQL(
          "select IDSERVICO , SERVICO , CODIGOEMPRESAINICIAL , CODIGOEMPRESAFINAL , STATUSSERVICOESCRITURACAO "
          "from INSTANCIASERVICOESOCIALREINF order by IDSERVICO",
          pl::Variant(), true, false, -1, {}, &con);
      for (cur->First(); !cur->Eof(); cur->Next())
        lidos.push_back({cur->FieldByName("IDSERVICO")->AsInteger(), cur->FieldByName("SERVICO")->AsInteger(),
                         cur->FieldByName("CODIGOEMPRESAINICIAL")->AsInteger(),
                         cur->FieldByName("CODIGOEMPRESAFINAL")->AsInteger()});
    } catch (...) {
      ro.Commit();
      throw;
    }
    ro.Commit();
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Não foi possível carregar a lista de serviços: ") + e.what());
  }
  // Nothing of the list changes until the whole result is read.
  const auto agora = relogio_();
  std::set<int> ids;
  for (const auto& r : lidos) {
    ids.insert(r.id);
    if (cdsServicos_.Localizar(r.id)) continue;
    TMapCdsServicos l;
    l.IdServico = r.id;
    l.Servico = r.servico;
    l.EmpresaIni = r.ini;
    l.EmpresaFim = r.fim;
    l.Status = TStatusServico::Finalizado;
    l.DataHoraAtu = agora;
    cdsServicos_.Incluir(l);
  }
  auto& v = cdsServicos_.Linhas();
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](const TMapCdsServicos& l) {
                           return l.Status == TStatusServico::Finalizado && !ids.count(l.IdServico);
                         }),
          v.end());
}

void TnMoxEscrituracaoGerenciadorServicos::DefinirStatus(int idServico, TStatusServico status) {
  TMapCdsServicos* l = cdsServicos_.Localizar(idServico);
  if (!l || l->Status == status) return;
  // The table first: a list showing a status the table never got would make
  // the next poll act on a change nobody asked for.
  GravarStatus(idServico, status);
  l = cdsServicos_.Localizar(idServico);
  if (!l) return;
  l->Status = status;
  l->DataHoraAtu = relogio_();
}

TStatusServico TnMoxEscrituracaoGerenciadorServicos::Status(int idServico) const {
  const TMapCdsServicos* l = cdsServicos_.Localizar(idServico);
  return l ? l->Status : TStatusServico::Executando;
}

void TnMoxEscrituracaoGerenciadorServicos::GravarStatus(int idServico, TStatusServico status) {
  try {
    pl::TnDMConexao& con = Con();
    pl::TTransacao t(&con);
    pl::ExecutarSQLDireto(
        "update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = :pStatus  where IDSERVICO = :pIDServico ",
        pl::VarArrayOf({pl::Variant(static_cast<int>(status)), pl::Variant(idServico)}), &con);
    t.Commit();
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Não foi possível atualizar Status \r\n") + e.what());
  }
}

}  // namespace relaymon
