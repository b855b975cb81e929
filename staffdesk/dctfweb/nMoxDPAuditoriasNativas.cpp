// "Auditorias Nativas": runs the native eSocial audits of a closed
// competence over the selected companies and replaces the competence's
// findings in AUDITORIAESOCIALDETALHE, in one transaction.
#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/dctfweb/nMoxAuditoriasNativas.h"

namespace staffdesk {

// Runs in one pass: Executar checks the parameters, drops companies whose period is open, loads
// the audit rows and the rules, queues the DELETE of old findings, and lets
// ExecutarAuditoriasEmpresas pick the rule row for each audit row. ExecutarRegras then runs the
// named rules, which add their INSERTs to the shared FBlock. Warnings and errors gather in FAvisos
// and reach the message list when LimparExecucao ends the run.
class TnMoxDPAuditoriasNativas : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "05 Impostos\\00 DCTFWeb";
    a.SetCaption("Auditorias Nativas");
    a.MenuIndex = 6;
    a.SetControlaDireito(false);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // The run opens and ends its own transaction.
    SetNaoCriarTrans(true);
  }
  // The month is prefilled from the external variable gCompetCalculo only when that is not blank,
  // so an unset variable leaves the field as the form made it.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    const std::string compet = pl::PegarValorExternalVar("gCompetCalculo");
    if (!pl::Trim(compet).empty()) Item("pCompet").SetValue(compet);
  }
  void Executar() override;

 private:
  // One row of AUDITORIAESOCIALREGRAS. An empty `variacoes` means the rule row serves every
  // variation of its tax; otherwise it is a list such as "3..5;7". `auditorias` holds rule names
  // split at ";", for example "ET_1;EP_7".
  struct TRegra {
    int imposto;
    std::string variacoes;
    std::string auditorias;
  };
  void ExecutarAuditoriasEmpresas();
  void ExecutarRegras(const std::string& lista, int empresa, int imposto, int variacao);
  void LimparExecucao();

  std::string FCodigoEmpresa;
  std::string FGrupoProcessamento;
  pl::TDateTime FCompet = 0;
  int FIndApuracao = 1;
  std::unique_ptr<pl::TnAviso> FAvisos;
  // Owned here and lent as a raw pointer to the three rule objects, so it must outlive them.
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::unique_ptr<pl::TnClientDataSet> FCurAuditoriasEmpresas;
  std::vector<TRegra> FCurRegrasAuditoria;  // ordered by tax code, table order within one
  std::set<int> FEmpresasAbertas;
  std::unique_ptr<TnMoxAuditoriasEventosTabela> FAuditoriaEventosTabela;
  std::unique_ptr<TnMoxAuditoriasEventosPeriodicos> FAuditoriaEventosPeriodicos;
  std::unique_ptr<TnMoxAuditoriasEventosNaoPeriodicos> FAuditoriaEventosNaoPeriodicos;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPAuditoriasNativas::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Dicionario = "CodigoGrupoProc", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true,
     .CaptionSeparador = "Apuração dos Impostos e Contribuições", .Tipo = pl::TnTipoValor::MesAno},
    {.Alias = "pIndApuracao", .Caption = "Indicação de Apuração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "1 - Mensal=1;2 - Anual (13° salário)=2", .Requerid = true, .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
};

std::span<const pl::ParamItemDef> TnMoxDPAuditoriasNativas::FormParams() const { return Form; }

// Every way out of the run after the transaction opens passes here. The messages are listed before
// FAvisos is dropped, and the rule objects go before the block they point to. It can run on a
// half-built state or twice in a row: the null test on FAvisos covers a failure before it was
// made, and a Commit that throws after the first clean-up.
void TnMoxDPAuditoriasNativas::LimparExecucao() {
  if (FAvisos) FAvisos->Listar(GetMsgTreeLista());
  FAvisos.reset();
  FAuditoriaEventosTabela.reset();
  FAuditoriaEventosPeriodicos.reset();
  FAuditoriaEventosNaoPeriodicos.reset();
  FCurAuditoriasEmpresas.reset();
  FCurRegrasAuditoria.clear();
  FBlock.reset();
}

void TnMoxDPAuditoriasNativas::Executar() {
  TnDMDovodOroza::Executar();
  if (!pl::nConfig().GetUtilizaAuditoria()) {
    MsgTree(pl::ntMsgInformacao,
            "Auditorias nativas não executadas: a configuração \"UtilizaAuditoria\" está desligada.");
    // Leaves before the transaction is opened, so the findings already stored stay as they are.
    return;
  }
  // Declared outside the try so that it is still alive while the handler cleans up. The exits that
  // end in an exception never reach Commit.
  pl::TTransacao transacao;
  try {
    FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    FAvisos->LimparTodosOsAvisos();
    FCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
    FGrupoProcessamento = pl::Trim(Param("pCodigoGrupoProc"));
    // Cut to the first day of the month, because COMPET is compared by equality below: 17/03
    // becomes 01/03.
    FCompet = pl::StartOfTheMonth(pl::DateOf(Item("pCompet").GetAsDate()));
    FIndApuracao = pl::StrToIntDef(pl::Trim(Param("pIndApuracao")), 1);
    // The annual calculation exists only for December: indication 2 with competence 06 throws,
    // with 12 it goes on. The throw lands in the handler below, so the user sees this text after
    // the general error prefix.
    if (FIndApuracao == 2 && pl::MonthOf(FCompet) != 12)
      throw pl::Exception("Só é possível utilizar a Indicação de Apuração Anual na competência Dezembro");

    const std::string selecao =
        pl::EmpresasGrupoCalculo(pl::StrToIntDef(FGrupoProcessamento, 0), FCodigoEmpresa, true);
    std::string filtro = pl::FilterInterval("CODIGOEMPRESA", selecao, pl::tiNumeric, 0, false);
    // The filter is pasted between WHERE and further AND terms, so it may not be empty. With no
    // restriction and company 12 open, it ends as "1 = 1 AND CODIGOEMPRESA <> 12".
    if (filtro.empty()) filtro = "1 = 1";

    // The closing check, company by company of the selection: an open period
    // keeps the company out of the run, findings included.
    FEmpresasAbertas.clear();
    // Only 1 and 2 are passed on as they are; another number typed or received becomes 0.
    const int ind = FIndApuracao == 1 || FIndApuracao == 2 ? FIndApuracao : 0;
    auto empresas = pl::CriarListaEmpresa(selecao);
    int fechadas = 0;
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->Fields(0)->AsInteger();
      // An empty transaction code means that no closing event was found between the first and the
      // last day of the month, and the company counts as open.
      if (pl::TnMoxeSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
              empresa, FCompet, pl::DateOf(pl::EndOfTheMonth(FCompet)), ind, "CODIGOESOCIALTRANSACAO")
              .empty()) {
        FEmpresasAbertas.insert(empresa);
        FAvisos->AddAviso("Não foi possível executar a Auditoria pois o período " +
                              pl::FormatDateTime("mm/yyyy", FCompet) + " está aberto",
                          empresa);
      } else {
        ++fechadas;
      }
    }
    // Reached when every company is open, and also when the selection is empty. Nothing was queued
    // yet, so no finding is deleted; the warnings are still listed.
    if (fechadas == 0) {
      LimparExecucao();
      transacao.Commit();
      return;
    }
    // The same `filtro` feeds both the SELECT of the audits and the DELETE of the findings. Keep
    // it shared: a company left out of one but not the other would lose findings that are not made
    // again.
    for (int e : FEmpresasAbertas) filtro += " AND CODIGOEMPRESA <> " + std::to_string(e);

    pl::TnDMConexao* con = pl::nDMConexao();
    FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con->PegarTipoCon());
    // The order by company matters: ExecutarRegras rebuilds its rule objects whenever the company
    // changes, and unsorted rows would make it read the same tables again.
    FCurAuditoriasEmpresas = pl::ExecutarSQL(
        " SELECT CODIGOEMPRESA       , COMPET       , CODIGOIMPOSTODCTFWEB       , VARIACAOIMPOSTODCTFWEB    FROM "
        "AUDITORIAESOCIALEMPRESAS   WHERE " +
            filtro + "     AND COMPET = :pCOMPET  ORDER BY CODIGOEMPRESA, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB",
        pl::Variant{pl::Variant::FromDate(FCompet)});
    auto regras =
        pl::ExecutarSQL("SELECT CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB, AUDITORIAS FROM AUDITORIAESOCIALREGRAS");
    for (regras->First(); !regras->Eof(); regras->Next())
      FCurRegrasAuditoria.push_back({regras->Fields(0)->AsInteger(), pl::Trim(regras->Fields(1)->AsString()),
                                     regras->Fields(2)->AsString()});
    // ExecutarAuditoriasEmpresas walks neighbouring rows of one tax, so the rows must be grouped.
    // The sort is stable because the first fitting row wins, and rows of the same tax must keep
    // the order in which they were read.
    std::stable_sort(FCurRegrasAuditoria.begin(), FCurRegrasAuditoria.end(),
                     [](const TRegra& a, const TRegra& b) { return a.imposto < b.imposto; });

    // Queued before any rule runs, so the old findings go before new ones arrive. The first
    // ExecuteBlock in ExecutarRegras sends it, outside the savepoint, and a failing first rule
    // does not bring the old findings back.
    FBlock->AddCommand(" DELETE FROM AUDITORIAESOCIALDETALHE  WHERE " + filtro +
                       "  AND COMPET = " + pl::DataParaSQL(FCompet) + " ");
    ExecutarAuditoriasEmpresas();
    // Still needed after the loop: when no audit row matched a rule, this call is the one that
    // sends the DELETE.
    FBlock->ExecuteBlock();
    FAvisos->AddConfirmacao("Auditorias geradas com sucesso!");
    LimparExecucao();
    transacao.Commit();
  } catch (const std::exception& e) {
    LimparExecucao();
    throw pl::Exception(std::string("Ocorreu um erro ao gerar as Auditorias: ") + e.what());
  }
}

void TnMoxDPAuditoriasNativas::ExecutarAuditoriasEmpresas() {
  for (FCurAuditoriasEmpresas->First(); !FCurAuditoriasEmpresas->Eof(); FCurAuditoriasEmpresas->Next()) {
    const int empresa = FCurAuditoriasEmpresas->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int imposto = FCurAuditoriasEmpresas->FieldByName("CODIGOIMPOSTODCTFWEB")->AsInteger();
    const int variacao = FCurAuditoriasEmpresas->FieldByName("VARIACAOIMPOSTODCTFWEB")->AsInteger();
    // Finds the first rule row of the tax. If its variation list is empty it is taken at once, and
    // later rows of the same tax are not looked at.
    auto it = std::find_if(FCurRegrasAuditoria.begin(), FCurRegrasAuditoria.end(),
                           [&](const TRegra& r) { return r.imposto == imposto; });
    if (it == FCurRegrasAuditoria.end()) continue;
    if (it->variacoes.empty()) {
      ExecutarRegras(it->auditorias, empresa, imposto, variacao);
      continue;
    }
    // Tries the rows of this tax in order and stops at the first that admits the variation. With
    // lists "1..2" and "3..5;7", variation 4 skips the first row and runs the second; variation 9
    // runs nothing.
    for (; it != FCurRegrasAuditoria.end() && it->imposto == imposto; ++it)
      if (VariacaoAdmitida(it->variacoes, variacao)) {
        ExecutarRegras(it->auditorias, empresa, imposto, variacao);
        break;
      }
  }
}

// The number of an item written exactly as the prefix and the number
// ("EP_7"); 0 for anything else.
static int NumeroDaRegra(const std::string& item, std::string_view prefixo) {
  // Refuses a bare prefix such as "EP_", which has no number after it.
  if (item.size() <= prefixo.size() || item.compare(0, prefixo.size(), prefixo) != 0) return 0;
  const std::string resto = item.substr(prefixo.size());
  // Comparing with the printed number keeps the match exact: "EP_7" gives 7, while "EP_07", "EP_7
  // " and "EP_15" give 0. The limit is the highest rule number, EP_14, and must grow with a new
  // rule beyond it.
  for (int n = 1; n <= 14; ++n)
    if (resto == std::to_string(n)) return n;
  return 0;
}

// Runs the rules named in one list for one audit row. An exception ends this list, so the names
// after the failing one are skipped, but it is caught here and the caller goes on with the next
// audit row.
void TnMoxDPAuditoriasNativas::ExecutarRegras(const std::string& lista, int empresa, int imposto, int variacao) {
  try {
    for (const std::string& item : pl::StrToStrArray(lista, ";")) {
      // The three objects live as long as the company stays the same, so cursors they hold can
      // serve several rules and taxes. Rows for companies 10, 10 and 12 build them twice.
      if (!FAuditoriaEventosTabela || FAuditoriaEventosTabela->CodigoEmpresa() != empresa) {
        FAuditoriaEventosTabela = std::make_unique<TnMoxAuditoriasEventosTabela>(FBlock.get(), empresa, FCompet);
        FAuditoriaEventosPeriodicos =
            std::make_unique<TnMoxAuditoriasEventosPeriodicos>(FBlock.get(), empresa, FCompet);
        FAuditoriaEventosNaoPeriodicos =
            std::make_unique<TnMoxAuditoriasEventosNaoPeriodicos>(FBlock.get(), empresa, FCompet);
      }
      for (TnMoxBaseAuditoriasEventosTabela* o :
           {static_cast<TnMoxBaseAuditoriasEventosTabela*>(FAuditoriaEventosTabela.get()),
            static_cast<TnMoxBaseAuditoriasEventosTabela*>(FAuditoriaEventosPeriodicos.get()),
            static_cast<TnMoxBaseAuditoriasEventosTabela*>(FAuditoriaEventosNaoPeriodicos.get())}) {
        // The objects outlive one audit row, so tax and variation are set again before each rule;
        // otherwise findings would carry those of an earlier row.
        o->FImposto = imposto;
        o->FVariacao = variacao;
      }
      auto& et = *FAuditoriaEventosTabela;
      auto& ep = *FAuditoriaEventosPeriodicos;
      auto& np = *FAuditoriaEventosNaoPeriodicos;
      // What the earlier rules queued is written first: a failing rule
      // undoes only its own work (on PostgreSQL a failed statement would
      // otherwise spoil the whole transaction).
      FBlock->ExecuteBlock();
      pl::TSavePoint ponto;
      // Names are matched as written: no trimming, case counts.
      if (item.find("ET_1") != std::string::npos) {
        et.RegraET_1();
      } else {
        // The prefixes differ, so at most one of the three switches runs a rule. A number without
        // a case, such as "ET_7", falls to default and the item does nothing.
        switch (NumeroDaRegra(item, "ET_")) {
          case 2: et.RegraET_2(); break;
          case 3: et.RegraET_3(); break;
          case 4: et.RegraET_4(); break;
          case 5: et.RegraET_5(); break;
          case 6: et.RegraET_6(); break;
          default: break;
        }
        switch (NumeroDaRegra(item, "EP_")) {
          case 1: ep.RegraEP_1(); break;
          case 2: ep.RegraEP_2(); break;
          case 3: ep.RegraEP_3(); break;
          case 4: ep.RegraEP_4(); break;
          case 5: ep.RegraEP_5(); break;
          case 6: ep.RegraEP_6(); break;
          case 7: ep.RegraEP_7(); break;
          case 8: ep.RegraEP_8(); break;
          case 9: ep.RegraEP_9(); break;
          case 10: ep.RegraEP_10(); break;
          case 11: ep.RegraEP_11(); break;
          case 12: ep.RegraEP_12(); break;
          case 13: ep.RegraEP_13(); break;
          case 14: ep.RegraEP_14(); break;
          default: break;
        }
        switch (NumeroDaRegra(item, "NP_")) {
          case 1: np.RegraNP_1(); break;
          case 2: np.RegraNP_2(); break;
          case 3: np.RegraNP_3(); break;
          case 4: np.RegraNP_4(); break;
          case 5: np.RegraNP_5(); break;
          case 6: np.RegraNP_6(); break;
          case 7: np.RegraNP_7(); break;
          default: break;
        }
      }
      // The rule's INSERTs are sent while its savepoint is still open, so a failure in writing
      // them counts as a failure of this rule. Liberar is reached only when both the rule and its
      // writes went through.
      FBlock->ExecuteBlock();
      ponto.Liberar();
    }
  } catch (const std::exception& e) {
    // Recorded against the company instead of thrown on, which is what lets the whole run continue
    // and commit.
    FAvisos->AddErro(std::string("Ocorreu um erro ao executar uma regra: ") + e.what(), empresa);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAuditoriasNativas);
