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
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    const std::string compet = pl::PegarValorExternalVar("gCompetCalculo");
    if (!pl::Trim(compet).empty()) Item("pCompet").SetValue(compet);
  }
  void Executar() override;

 private:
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
  if (!pl::nConfig().GetUtilizaAuditoria()) return;
  pl::TTransacao transacao;
  try {
    FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    FAvisos->LimparTodosOsAvisos();
    FCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
    FGrupoProcessamento = pl::Trim(Param("pCodigoGrupoProc"));
    FCompet = pl::StartOfTheMonth(pl::DateOf(Item("pCompet").GetAsDate()));
    FIndApuracao = pl::StrToIntDef(pl::Trim(Param("pIndApuracao")), 1);
    if (FIndApuracao == 2 && pl::MonthOf(FCompet) != 12)
      throw pl::Exception("Só é possível utilizar a Indicação de Apuração Anual na competência Dezembro");

    const std::string selecao =
        pl::EmpresasGrupoCalculo(pl::StrToIntDef(FGrupoProcessamento, 0), FCodigoEmpresa, true);
    std::string filtro = pl::FilterInterval("CODIGOEMPRESA", selecao, pl::tiNumeric, 0, false);
    if (filtro.empty()) filtro = "1 = 1";

    // The closing check, company by company of the selection: an open period
    // keeps the company out of the run, findings included.
    FEmpresasAbertas.clear();
    const int ind = FIndApuracao == 1 || FIndApuracao == 2 ? FIndApuracao : 0;
    auto empresas = pl::CriarListaEmpresa(selecao);
    int fechadas = 0;
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->Fields(0)->AsInteger();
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
    if (fechadas == 0) {
      LimparExecucao();
      transacao.Commit();
      return;
    }
    for (int e : FEmpresasAbertas) filtro += " AND CODIGOEMPRESA <> " + std::to_string(e);

    pl::TnDMConexao* con = pl::nDMConexao();
    FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con->PegarTipoCon());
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
    std::stable_sort(FCurRegrasAuditoria.begin(), FCurRegrasAuditoria.end(),
                     [](const TRegra& a, const TRegra& b) { return a.imposto < b.imposto; });

    FBlock->AddCommand(" DELETE FROM AUDITORIAESOCIALDETALHE  WHERE " + filtro +
                       "  AND COMPET = " + pl::DataParaSQL(FCompet) + " ");
    ExecutarAuditoriasEmpresas();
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
    auto it = std::find_if(FCurRegrasAuditoria.begin(), FCurRegrasAuditoria.end(),
                           [&](const TRegra& r) { return r.imposto == imposto; });
    if (it == FCurRegrasAuditoria.end()) continue;
    if (it->variacoes.empty()) {
      ExecutarRegras(it->auditorias, empresa, imposto, variacao);
      continue;
    }
    for (; it != FCurRegrasAuditoria.end() && it->imposto == imposto; ++it)
      if (VariacaoAdmitida(it->variacoes, variacao)) {
        ExecutarRegras(it->auditorias, empresa, imposto, variacao);
        break;
      }
  }
}

void TnMoxDPAuditoriasNativas::ExecutarRegras(const std::string& lista, int empresa, int imposto, int variacao) {
  try {
    for (const std::string& item : pl::StrToStrArray(lista, ";")) {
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
        o->FImposto = imposto;
        o->FVariacao = variacao;
      }
      auto& et = *FAuditoriaEventosTabela;
      auto& ep = *FAuditoriaEventosPeriodicos;
      auto& np = *FAuditoriaEventosNaoPeriodicos;
      using TET = void (TnMoxAuditoriasEventosTabela::*)();
      using TEP = void (TnMoxAuditoriasEventosPeriodicos::*)();
      using TNP = void (TnMoxAuditoriasEventosNaoPeriodicos::*)();
      static const TET kET[] = {&TnMoxAuditoriasEventosTabela::RegraET_2, &TnMoxAuditoriasEventosTabela::RegraET_3,
                                &TnMoxAuditoriasEventosTabela::RegraET_4, &TnMoxAuditoriasEventosTabela::RegraET_5,
                                &TnMoxAuditoriasEventosTabela::RegraET_6};
      static const TEP kEP[] = {
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_1,  &TnMoxAuditoriasEventosPeriodicos::RegraEP_2,
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_3,  &TnMoxAuditoriasEventosPeriodicos::RegraEP_4,
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_5,  &TnMoxAuditoriasEventosPeriodicos::RegraEP_6,
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_7,  &TnMoxAuditoriasEventosPeriodicos::RegraEP_8,
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_9,  &TnMoxAuditoriasEventosPeriodicos::RegraEP_10,
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_11, &TnMoxAuditoriasEventosPeriodicos::RegraEP_12,
          &TnMoxAuditoriasEventosPeriodicos::RegraEP_13, &TnMoxAuditoriasEventosPeriodicos::RegraEP_14};
      static const TNP kNP[] = {
          &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_1, &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_2,
          &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_3, &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_4,
          &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_5, &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_6,
          &TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_7};
      // What the earlier rules queued is written first: a failing rule
      // undoes only its own work (on PostgreSQL a failed statement would
      // otherwise spoil the whole transaction).
      FBlock->ExecuteBlock();
      pl::TSavePoint ponto;
      // Names are matched as written: no trimming, case counts.
      if (item.find("ET_1") != std::string::npos) {
        et.RegraET_1();
      } else {
        for (int n = 2; n <= 6; ++n)
          if (item == "ET_" + std::to_string(n)) (et.*kET[n - 2])();
        for (int n = 1; n <= 14; ++n)
          if (item == "EP_" + std::to_string(n)) (ep.*kEP[n - 1])();
        for (int n = 1; n <= 7; ++n)
          if (item == "NP_" + std::to_string(n)) (np.*kNP[n - 1])();
      }
      FBlock->ExecuteBlock();
      ponto.Liberar();
    }
  } catch (const std::exception& e) {
    FAvisos->AddErro(std::string("Ocorreu um erro ao executar uma regra: ") + e.what(), empresa);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAuditoriasNativas);
