// Pending transactions of the table events S-1000 to S-1020 put right: an
// inclusion or alteration is rewritten in place with the operation and
// validity given and made ready to send; an exclusion or rectification
// replaces the pending transaction by a new one built from the last
// processed data of the same registration. One transaction for the run.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

const char kOrigemOperacao[] = "Geração manual pelo processo TnMoxDPeSocialGerarOperacaoValidadeEventoTabela";

// The processed data of the registration a transaction stands for, newest
// validity first.
struct TConsultaProcessada {
  const char* Evento;
  const char* Tabela;
  const char* Chave;   // ESD to ESD_SEL, besides the company
  const char* Codigo;  // the registration's code
};
const TConsultaProcessada kConsultas[] = {
    {"S-1000", "ESOCIALDADOSS1000", "COALESCE(ESD_SEL.CODIGOESTAB, 0) = COALESCE(ESD.CODIGOESTAB, 0)",
     "ESD.CODIGOESTAB"},
    {"S-1005", "ESOCIALDADOSS1005",
     "COALESCE(ESD_SEL.CODIGOESTAB, 0) = COALESCE(ESD.CODIGOESTAB, 0) AND COALESCE(ESD_SEL.CODIGOOUTEMP, 0) = "
     "COALESCE(ESD.CODIGOOUTEMP, 0)",
     "CASE WHEN COALESCE(ESD.CODIGOESTAB, 0) <> 0 THEN ESD.CODIGOESTAB ELSE ESD.CODIGOOUTEMP END"},
    {"S-1010", "ESOCIALDADOSS1010",
     "COALESCE(ESD_SEL.CODIGOEVENTO, 0) = COALESCE(ESD.CODIGOEVENTO, 0) AND COALESCE(ESD_SEL.CODIGOSERVICO, 0) = "
     "COALESCE(ESD.CODIGOSERVICO, 0)",
     "CASE WHEN COALESCE(ESD.CODIGOEVENTO, 0) <> 0 THEN ESD.CODIGOEVENTO ELSE ESD.CODIGOSERVICO END"},
    {"S-1020", "ESOCIALDADOSS1020", "COALESCE(ESD_SEL.CODIGOLOTACAO, 0) = COALESCE(ESD.CODIGOLOTACAO, 0)",
     "ESD.CODIGOLOTACAO"},
};

int Inteiro(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

}  // namespace

class TnMoxDPeSocialGerarOperacaoValidadeEventoTabela : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Gerar Evento Tabela - Operação e Validade Informada");
    a.MenuIndex = 200;
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the run brackets its own transaction; its failure is a notice
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    EdFindFieldControl("pCodigoeSocialTransacao").OnFiltroLookup = [](pl::TnFraControle&, std::string& filtro) {
      DoDepoisCriarFiltro(filtro);
    };
  }
  // The look-up lists only pending transactions of the four table events.
  static void DoDepoisCriarFiltro(std::string& filtro) {
    filtro = pl::Trim(filtro).empty() ? FiltroPendentes() : filtro + " AND " + FiltroPendentes();
  }
  static std::string FiltroPendentes() {
    using St = pl::TneSocialStatusTransacao;
    using Ev = pl::TneSocialEvento;
    return "(OPERACAO <> 6 AND STATUS IN " +
           pl::TneSocialStatusTransacaoEnum::ValorParaSQL(
               {St::nstAgendada, St::nstSobDemanda, St::nstPendenteCadastros, St::nstRejeitada}) +
           " AND EVENTO IN " +
           pl::TneSocialEventoEnum::ValorParaSQL({Ev::neS1000, Ev::neS1005, Ev::neS1010, Ev::neS1020}, pl::tiName) +
           ")";
  }
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    const int op = pl::StrToIntDef(pl::Trim(Param("pOperacao")), 0);
    if (op < 1 || op > 4) throw pl::EnParam(Item("pOperacao"), "Informe uma operação válida.");
  }
  void Executar() override;

 private:
  std::string FiltroSelecao() const {
    std::string f = FiltroPendentes();
    if (!pl::Trim(codigoEmpresa_).empty()) f += pl::FilterInterval("CODIGOEMPRESA", codigoEmpresa_);
    if (!pl::Trim(codigoeSocialTransacao_).empty())
      f += pl::FilterInterval("CODIGOESOCIALTRANSACAO", codigoeSocialTransacao_);
    return f;
  }
  std::string NomeTabela(const std::string& evento, pl::TnClientDataSet& dados, int empresa) const;
  void Reemitir();

  int operacao_ = 0;
  pl::TDateTime dataInicioValidade_ = 0;
  std::string codigoEmpresa_, codigoeSocialTransacao_;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPeSocialGerarOperacaoValidadeEventoTabela::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true, .Visible = false,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoeSocialTransacao", .Dicionario = "CODIGOESOCIALTRANSACAO", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pOperacao",
     .Caption = "Operação",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Inclusão=1;Alteração=2;Exclusão=3;Retificação=4",
     .Requerid = true},
    {.Alias = "pDataInicioValidade",
     .Caption = "Data Início Validade",
     .Dicionario = "DICDATA",
     .ExprRequired = "NOT(MAIORIGUAL(POPERACAO, 3))",
     .ExprEnabled = "NOT(MAIORIGUAL(POPERACAO, 3))",
     .ExprClear = "MAIORIGUAL(POPERACAO, 3)"},
};
std::span<const pl::ParamItemDef> TnMoxDPeSocialGerarOperacaoValidadeEventoTabela::FormParams() const {
  return Form;
}

std::string TnMoxDPeSocialGerarOperacaoValidadeEventoTabela::NomeTabela(const std::string& evento,
                                                                       pl::TnClientDataSet& dados,
                                                                       int empresa) const {
  if (evento == "S-1000") return "ESTAB";
  if (evento == "S-1005") return Inteiro(dados, "CODIGOOUTEMP") != 0 ? "OUTRAEMPEMP" : "ESTAB";
  if (evento == "S-1010") return Inteiro(dados, "CODIGOSERVICO") != 0 ? "SERVICOTERCEMPRESA" : "EVENTOEMP";
  if (evento == "S-1020") {
    // The tax lotações once the company opted for them, by the validity of
    // the processed data.
    pl::TField* v = dados.FindField("DATAINICIOVALIDADE");
    const pl::TDateTime validade = v != nullptr && !v->IsNull() ? pl::DateOf(v->AsDateTime()) : pl::DataAtual();
    auto cm = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E AND COMPETOPCAOCALCPATRONAL IS NOT NULL AND "
        "COMPETOPCAOCALCPATRONAL <= :D",
        pl::VarArrayOf({empresa, pl::Variant::FromDate(validade)}));
    return cm->Fields(0)->AsInteger() > 0 ? "LOTACAOTRIBUTARIA" : "LOTACAO";
  }
  return {};
}

void TnMoxDPeSocialGerarOperacaoValidadeEventoTabela::Reemitir() {
  auto selecao = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, OPERACAO FROM ESOCIALTRANSACAO WHERE " + FiltroSelecao() +
      " ORDER BY CODIGOEMPRESA, CODIGOESOCIALTRANSACAO");
  using St = pl::TneSocialStatusTransacao;
  const std::string processados =
      pl::TneSocialStatusTransacaoEnum::ValorParaSQL({St::nstProcessado, St::nstProcessadoAdvertencia});
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const int empresa = selecao->FieldByName("CODIGOEMPRESA")->AsInteger();
    const std::int64_t transacao = selecao->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
    const std::string evento = pl::Trim(selecao->FieldByName("EVENTO")->AsString());
    const TConsultaProcessada* q = nullptr;
    for (const TConsultaProcessada& c : kConsultas)
      if (evento == c.Evento) q = &c;
    if (q == nullptr) continue;
    auto dados = pl::ExecutarSQL(
        "SELECT {LIMIT(1)} EST.EVENTO, EST.DATAINICIOVALIDADE, " + std::string(q->Codigo) + " AS CODIGO, ESD.* FROM "
        "ESOCIALTRANSACAO EST JOIN " + q->Tabela + " ESD ON ESD.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
        "ESD.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO JOIN " + q->Tabela + " ESD_SEL ON "
        "ESD_SEL.CODIGOEMPRESA = ESD.CODIGOEMPRESA AND " + q->Chave + " JOIN ESOCIALTRANSACAO EST_SEL ON "
        "EST_SEL.CODIGOEMPRESA = ESD_SEL.CODIGOEMPRESA AND EST_SEL.CODIGOESOCIALTRANSACAO = "
        "ESD_SEL.CODIGOESOCIALTRANSACAO WHERE EST.STATUS IN " + processados +
        " AND EST_SEL.CODIGOEMPRESA = :CODIGOEMPRESA AND EST_SEL.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO "
        "ORDER BY EST.DATAINICIOVALIDADE DESC NULLS LAST, EST.CODIGOESOCIALTRANSACAO DESC",
        pl::VarArrayOf({empresa, static_cast<long long>(transacao)}));
    // A registration never processed: its transaction stays as it is.
    if (dados->Eof()) continue;
    pl::TneSocialUtil::ExcluirTransacao(empresa, transacao);
    pl::TField* validade = dados->FieldByName("DATAINICIOVALIDADE");
    pl::ExecutarSQLDireto(
        "UPDATE HISTORICOALTERACAOESOCIAL SET DATAINICIAL = :D WHERE CODIGOEMPRESA = :E AND EVENTO = :EV AND "
        "CODIGOCADASTRO = :C",
        pl::VarArrayOf({validade->IsNull() ? pl::Variant::Null() : pl::Variant::FromDate(validade->AsDateTime()),
                        empresa, evento, Inteiro(*dados, "CODIGO")}));
    const pl::TDateTime data = validade->IsNull() ? pl::DataAtual() : pl::DateOf(validade->AsDateTime());
    pl::eSocialMox().GravarOperacao(*dados, NomeTabela(evento, *dados, empresa), evento,
                                    static_cast<pl::TneSocialTipoOperacao>(operacao_), data, kOrigemOperacao);
  }
}

void TnMoxDPeSocialGerarOperacaoValidadeEventoTabela::Executar() {
  TnDMDovodOroza::Executar();
  operacao_ = pl::StrToIntDef(pl::Trim(Param("pOperacao")), 0);
  pl::TDateTime d = 0;
  dataInicioValidade_ = pl::TryStrToDateTime(pl::Trim(Param("pDataInicioValidade")), d) ? pl::DateOf(d) : 0;
  codigoEmpresa_ = Param("pCodigoEmpresa");
  codigoeSocialTransacao_ = Param("pCodigoeSocialTransacao");
  if (pl::nMessageDlg("Confirma a atualização dos campos OPERACAO e DATAINICIOVALIDADE das transações?",
                      pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  try {
    {
      pl::TTransacao t;
      if (operacao_ == 1 || operacao_ == 2)
        pl::ExecutarSQLDireto(
            "UPDATE ESOCIALTRANSACAO SET OPERACAO = :OPERACAO, DATAINICIOVALIDADE = :DATAINICIOVALIDADE, DATA = "
            ":DATAINICIOVALIDADE, STATUS = :STATUS WHERE " +
                FiltroSelecao(),
            pl::VarArrayOf({operacao_, pl::Variant::FromDate(dataInicioValidade_),
                            static_cast<int>(pl::TneSocialStatusTransacao::nstSobDemanda)}));
      else
        Reemitir();
      t.Commit();
    }
    MsgTree(5, "Processo executado com sucesso.");
    for (const char* classe : {"TnMoxDCeSocialTransacao", "TnMoxDMeSocialTransacao", "TnMoxDMeSocialTransacaoSobDem"})
      pl::AtualizarDM(classe, "", pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0));
  } catch (const std::exception& e) {
    MsgTree(0, std::string("Ocorreu um erro na execução do processo: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarOperacaoValidadeEventoTabela);
