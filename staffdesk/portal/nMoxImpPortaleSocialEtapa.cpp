/*
 * Keeps the state of one portal import: which steps are selected, the sequence number and status
 * of each, and the inscription each company uses for the run. IniciarControleEtapas picks the
 * steps, the callers move their status with AtualizarStatusEtapa, and GravarControleEtapas writes
 * them to the database, where the next only-pending run reads them back. That state sits in two
 * objects shared by the whole process, which LiberarControleImpPortaleSocial resets. The import
 * mark of a company lives in a table instead, and the rest builds the script texts for the portal
 * pages.
 */
#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"

#include <memory>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

// Covers the same seven codes as GetValues; a new step needs an entry in both, or it is selected
// without a name or named but not selected.
std::string TnImpPortaleSocialEtapasEnum::GetName(std::uint8_t codigo) {
  switch (codigo) {
    case 2: return "Iniciar";
    case 3: return "S-1000 - Empregador";
    case 4: return "S-1005 - Estabelecimentos e Obras";
    case 6: return "S-1020 - Lotações Tributárias";
    case 7: return "S-1030 - Cargos";
    case 9: return "S-1040 - Funções";
    case 48: return "Finalizar";
    default: return "";
  }
}

// IniciarControleEtapas walks this list in order, so the sequence numbers of a run rise from code
// 2 to code 48.
std::vector<std::uint8_t> TnImpPortaleSocialEtapasEnum::GetValues() { return {2, 3, 4, 6, 7, 9, 48}; }

void TnMoxImpPortaleSocialEtapa::NovaExecucao() {
  // Sequences keep rising across runs of the process, so staged rows of two
  // runs never share one.
  etapas_.clear();
}

void TnMoxImpPortaleSocialEtapa::AtualizarStatusEtapa(std::uint8_t codigo, TnStatusEtapaImpPortaleSocial status,
                                                      std::string_view mensagem) {
  // Has to come before the lookup below: operator[] alone would create a missing step with
  // sequence 0.
  PegarSeqEtapa(codigo);
  auto& e = etapas_[codigo];
  e.Status = status;
  e.Mensagem = std::string(mensagem);
}

// SetApenasPendentes must be called before this, since the flag is read here. The selection of the
// previous run is dropped first.
void TnMoxImpPortaleSocialEtapa::IniciarControleEtapas(int codigoEmpresa, std::string_view eventos) {
  NovaExecucao();
  empresa_ = codigoEmpresa;
  std::map<int, int> anteriores;
  if (apenasPendentes_) {
    auto q = pl::ExecutarSQL("SELECT CODIGOETAPA, STATUS FROM IMPPORTALESOCIALETAPAS WHERE CODIGOEMPRESA = " +
                             pl::InteiroParaSQL(codigoEmpresa));
    for (q->First(); !q->Eof(); q->Next()) anteriores[q->Fields(0)->AsInteger()] = q->Fields(1)->AsInteger();
  }
  for (std::uint8_t codigo : TnImpPortaleSocialEtapasEnum::GetValues()) {
    if (!pl::BitLigado(eventos, codigo)) continue;
    const auto it = anteriores.find(codigo);
    // A step that ended last time in any status but Concluida is selected again, for example one
    // left in Erro.
    if (it != anteriores.end() && it->second == static_cast<int>(TnStatusEtapaImpPortaleSocial::Concluida)) continue;
    AtualizarStatusEtapa(codigo, TnStatusEtapaImpPortaleSocial::Selecionada);
  }
}

// False for a step outside the run, and false again as soon as its status leaves Selecionada, so a
// step is not entered twice.
bool TnMoxImpPortaleSocialEtapa::PodeIrProximaEtapa(std::uint8_t codigo) const {
  const Etapa* e = PegarEtapa(codigo);
  return e && e->Status == TnStatusEtapaImpPortaleSocial::Selecionada;
}

// Rows of steps outside this run stay as they were. If step 3 finished last time and an
// only-pending run skips it, its row keeps Concluida and the following run skips it too.
void TnMoxImpPortaleSocialEtapa::GravarControleEtapas() {
  if (etapas_.empty()) return;
  auto* con = pl::nDMConexao();
  // Taken once, so all rows of one save carry the same DATAHORA.
  const std::string agora = pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoTimeStamp);
  con->StartTransaction();
  try {
    for (const auto& [codigo, e] : etapas_) {
      const std::string chave = "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa_) +
                                " AND CODIGOETAPA = " + pl::InteiroParaSQL(codigo);
      // Delete and insert together replace the row of the step, whether or not one existed.
      pl::ExecutarSQLDireto("DELETE FROM IMPPORTALESOCIALETAPAS WHERE " + chave);
      pl::ExecutarSQLDireto(
          "INSERT INTO IMPPORTALESOCIALETAPAS (CODIGOEMPRESA, CODIGOETAPA, SEQETAPA, STATUS, MENSAGEM, DATAHORA) "
          "VALUES (" + pl::InteiroParaSQL(empresa_) + ", " + pl::InteiroParaSQL(codigo) + ", " +
          pl::InteiroParaSQL(e.Sequencia) + ", " + pl::InteiroParaSQL(static_cast<int>(e.Status)) + ", " +
          pl::ValorParaSQL(pl::Variant(e.Mensagem.substr(0, 1000))) + ", " + agora + ")");
    }
    con->Commit();
  } catch (...) {
    // Undoes the deletes already made, so a failed save leaves the earlier statuses in place; the
    // caller still gets the exception.
    con->RollBack();
    throw;
  }
}

// The number is taken when the step first appears in the run and then kept. If one run uses 1 to
// 3, the first step of the next gets 4, because proximaSeq_ is not reset.
int TnMoxImpPortaleSocialEtapa::PegarSeqEtapa(std::uint8_t codigo) {
  auto [it, novo] = etapas_.try_emplace(codigo);
  if (novo) it->second.Sequencia = proximaSeq_++;
  return it->second.Sequencia;
}

const TnMoxImpPortaleSocialEtapa::Etapa* TnMoxImpPortaleSocialEtapa::PegarEtapa(std::uint8_t codigo) const {
  const auto it = etapas_.find(codigo);
  return it == etapas_.end() ? nullptr : &it->second;
}

TnMoxImpPortaleSocialEtapa& ControleImpPortaleSocialEtapa() {
  static TnMoxImpPortaleSocialEtapa controle;
  return controle;
}

namespace {
// Returns the pointer itself by reference so that LiberarControleImpPortaleSocial can put a new
// object in it. A reference taken from ControleImpPortaleSocialUtil must therefore not be kept
// across that call.
std::unique_ptr<TnMoxImportacaoeSocialUtil>& UtilAtual() {
  static std::unique_ptr<TnMoxImportacaoeSocialUtil> util = std::make_unique<TnMoxImportacaoeSocialUtil>();
  return util;
}
}  // namespace

// "3;4;9" returns "3" and leaves "4;9". Without a ";" the whole text is returned and the list
// becomes empty, which ends a loop that runs until it is.
std::string TnMoxImportacaoeSocialUtil::Pop(std::string& lista) {
  const auto p = lista.find(';');
  std::string primeiro = lista.substr(0, p);
  lista = p == std::string::npos ? std::string() : lista.substr(p + 1);
  return primeiro;
}

std::string TnMoxImportacaoeSocialUtil::PegarInscricaoFederalEmpresa(int codigoEmpresa) const {
  const auto it = inscricoes_.find(codigoEmpresa);
  if (it == inscricoes_.end())
    throw pl::Exception("A inscrição federal da empresa " + std::to_string(codigoEmpresa) +
                        " não foi informada para a importação do portal.");
  return it->second;
}

std::string TnMoxImportacaoeSocialUtil::LerInscricaoFederalEmpresa(int codigoEmpresa) {
  auto q = pl::ExecutarSQL("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = " + pl::InteiroParaSQL(codigoEmpresa) +
                           " AND INSCRFEDERAL IS NOT NULL ORDER BY CODIGOESTAB");
  // Null inscriptions are left out by the query, blank ones here, so the lowest establishment code
  // with real text wins.
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string s = pl::Trim(q->Fields(0)->AsString());
    if (!s.empty()) return s;
  }
  return {};
}

void TnMoxImportacaoeSocialUtil::DefinirInscricaoFederalEmpresa(int codigoEmpresa, std::string inscricao) {
  inscricoes_[codigoEmpresa] = std::move(inscricao);
}

TnMoxImportacaoeSocialUtil& ControleImpPortaleSocialUtil() { return *UtilAtual(); }

// Ends the selection, the only-pending flag and the inscriptions; the company number stays until
// the next IniciarControleEtapas.
void LiberarControleImpPortaleSocial() {
  TnMoxImpPortaleSocialEtapa& c = ControleImpPortaleSocialEtapa();
  c.NovaExecucao();
  c.SetApenasPendentes(false);
  UtilAtual() = std::make_unique<TnMoxImportacaoeSocialUtil>();
}

void ImportandoPortaleSocial(int codigoEmpresa, bool importando) {
  const std::string e = pl::InteiroParaSQL(codigoEmpresa);
  // Deleting first keeps at most one row from this call when a company is marked twice, and is all
  // that unmarking needs.
  pl::ExecutarSQLDireto("DELETE FROM IMPPORTALESOCIALIMPORTANDO WHERE CODIGOEMPRESA = " + e);
  if (importando)
    pl::ExecutarSQLDireto("INSERT INTO IMPPORTALESOCIALIMPORTANDO (CODIGOEMPRESA, DATAHORA) VALUES (" + e + ", " +
                          pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoTimeStamp) + ")");
}

// A selection that yields no filter counts as free, without a query.
bool ValidarImportacaoPortaleSocial(std::string_view empresas) {
  if (pl::Trim(empresas).empty()) return true;
  const std::string filtro = pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
  if (filtro.empty()) return true;
  return pl::ExecutarSQL("SELECT COUNT(*) FROM IMPPORTALESOCIALIMPORTANDO WHERE " + filtro)->Fields(0)->AsInteger() ==
         0;
}

std::string PegarCertificadoOutorga(int codigoEmpresa) {
  auto q = pl::ExecutarSQL("SELECT SERIALCERTIFICADO FROM IMPPORTALESOCIALOUTORGA WHERE CODIGOEMPRESA = " +
                           pl::InteiroParaSQL(codigoEmpresa));
  return q->IsEmpty() ? std::string() : pl::Trim(q->Fields(0)->AsString());
}

std::string HostPortaleSocial() { return pl::nConfig().GetString("PortaleSocialHost", "https://login.esocial.gov.br"); }
std::string HostLoginPortaleSocial() {
  return pl::nConfig().GetString("PortaleSocialHostLogin", "https://login.esocial.gov.br");
}

namespace {
// The argument is a JavaScript expression, so callers bring the quotes of a text themselves.
std::string Notificar(std::string_view corpo) { return "external.Notificar(" + std::string(corpo) + ");"; }
// Only digits reach a script: the inscription is written into its text.
std::string SoDigitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}
}  // namespace

// Like the other click scripts, it runs in a function of its own to keep its variables out of the
// page, and sends "ERROJS|" with a message when the button is not there.
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSContinuarIniciar() {
  return "(function(){var b=document.querySelector('.botao-continuar,#btnContinuar');"
         "if(b){b.click();}else{" + Notificar("'ERROJS|Botão Continuar não encontrado'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSClicarCertificadoIniciar() {
  return "(function(){var b=document.getElementById('login-certificate');"
         "if(b){b.click();}else{" + Notificar("'ERROJS|Login por certificado não encontrado'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSClicarAlterarPerfilIniciar() {
  return "(function(){var b=document.getElementById('btnTrocarPerfil');"
         "if(b){b.click();}else{" + Notificar("'ERROJS|Troca de perfil não encontrada'") + "}})();";
}
// Both the input and the button must exist before anything is touched, so a half-loaded page
// reports the error instead of submitting an empty profile.
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSTrocarPerfilIniciar(std::string_view inscricao) {
  return "(function(){var c=document.getElementById('procuradorCnpj');var b=document.getElementById('btn-verificar-"
         "procuracao-cnpj');if(c&&b){c.value='" + SoDigitos(inscricao) + "';b.click();}else{" +
         Notificar("'ERROJS|Seleção de perfil não encontrada'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSNotificarFimEvento() { return Notificar("'FIM_EVENTO|'"); }

}  // namespace staffdesk
