// Persistence of the staged S-1200 remunerations: each ticked contract,
// period and calculation type has its items of related rubrics posted as
// calculated events of the calculation period of its competence (found or
// created, the contract enrolled), the staged items marked 4 and the event
// recorded as an S-1200 transaction. One database transaction per period.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/Feriados.h"
#include "platform/brand/FormatDocumentos.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/ParamItem.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasRemuneracaoImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"
#include "staffdesk/tax-recalculation/nmoxDPRecalcImpEmp.h"
#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/procedures/base/TotaisDinheiro.h"

namespace staffdesk {

namespace {

int InteiroDe(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0);
}

std::string TextoDe(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

double Numero(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

double Arredondar4(double v) { return std::round(v * 10000.0) / 10000.0; }

enum { srNaoRelacionado = 1, srImportar = 2, srImportado = 4 };

// The company of the selection: the active one, else the selected one
// (the host's selection sets both; a bare --var may set only the latter).
int EmpresaDaSelecao() {
  const int ativa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  return ativa > 0 ? ativa : pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
}

}  // namespace

class TnMoxDPPersistenciaRemuneracaoImpXML : public TnMoxDPPersistenciaImpXMLBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Persistência Remuneração");
    a.SetControlaDireito(false);
  }
  // The staged remunerations are a company's: the screen asks its selection.
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }

  std::span<const pl::ParamItemDef> FormParams() const override {
    static const pl::ParamItemDef form[] = {
        {.Alias = "pDiaPagtoDecimoIntegral", .Caption = "Dia Pagto. 13º Integral", .Dicionario = "SELECAODIA",
         .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiaPagtoDecimoAdiantamento", .Caption = "Dia Pagto. 13º Adiantamento", .Dicionario = "SELECAODIA",
         .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiaPagtoAdiantamentoSalario", .Caption = "Dia Pagto. Adiantamento Salário",
         .Dicionario = "SELECAODIA", .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiaPagtoPLR", .Caption = "Dia Pagto. PLR", .Dicionario = "SELECAODIA",
         .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pHoraCentesimal", .Caption = "Utiliza Hora Centesimal", .Dicionario = "DICSIMNAO"},
    };
    return form;
  }

  void Show() override {
    SetControlValues("pHoraCentesimal", pl::PegarValorExternalVar("gHoraCent"));
    Executar();
  }

  std::string PegarOrigem() const override {
    return "Portabilidade Tabela: IMPXMLREMUNERACAO CODIGOEMPRESA= " + std::to_string(Inteiro("CODIGOEMPRESA")) +
           "CODIGOFUNCCONTR= " + std::to_string(Inteiro("CODIGOFUNCCONTR"));
  }

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetRemuneracao"; }
  const char* CaptionGrade() const override { return "Persistir Remuneracao"; }
  const char* CamposChave() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;PERAPUR;CODIGOTIPOCALC"; }
  void CriarCampos(pl::TnClientDataSet& ds) override {
    ds.AddField("CODIGOEMPRESA", pl::ftSmallint);
    ds.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    ds.AddField("NOMEFUNC", pl::ftString, 70);
    ds.AddField("PERAPUR", pl::ftString, 30);
    ds.AddField("CODIGOTIPOCALC", pl::ftSmallint);
    ds.AddField("ESOCIALVERSAO", pl::ftSmallint);
    ds.AddField("NRRECIBO", pl::ftString, 23);
  }
  void ConfigurarGrade(pl::TnGradeTela& g) override {
    const std::pair<const char*, const char*> rotulos[] = {
        {"SELECIONADO", ""},         {"CODIGOEMPRESA", "Código Empresa"}, {"CODIGOFUNCCONTR", "Código Funcionário"},
        {"NOMEFUNC", "Nome Funcionário"}, {"PERAPUR", "Período Apuração"}, {"CODIGOTIPOCALC", "Tipo Cálculo"},
        {"STATUS", "Status"}};
    for (const auto& [campo, rotulo] : rotulos) linhas_.FieldByName(campo)->DisplayLabel = rotulo;
    g.SetColunasReadOnly("CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEFUNC;PERAPUR;CODIGOTIPOCALC;STATUS");
    g.SetColunasOcultas("ESOCIALVERSAO;NRRECIBO;SELECAO");
  }
  std::string NomeStatus(int status) const override {
    switch (status) {
      case srNaoRelacionado: return "Rubrica Não Relacionada/Importada";
      case srImportar: return "Importar";
      case srImportado: return "Importado";
      default: return std::to_string(status);
    }
  }
  void CarregarLinhas() override;
  void AntesPersistir() override;
  void DepoisPersistir() override {
    try {
      RecalcularTotais();
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgErro, std::string("Os totais e as bases da folha não foram gravados: ") + e.what() +
                                 " Os eventos importados ficam gravados; rode o recálculo dos impostos "
                                 "(TnmoxDPRecalcImpEmp, opções 1 e 2) dos períodos importados.");
    }
    porContrato_.clear();
    grupos_.clear();
    utils_.clear();
  }
  void PersistirItem() override;
  std::string TextoFalha(const std::string& mensagem) const override {
    return "Ocorreram problemas ao persistir os dados, Cód. Empresa: " + std::to_string(Inteiro("CODIGOEMPRESA")) +
           " Cód. Funcionário: " + std::to_string(Inteiro("CODIGOFUNCCONTR")) +
           " Período Apuração: " + pl::Trim(Texto("PERAPUR")) +
           " Cód. Tipo Cálculo: " + std::to_string(Inteiro("CODIGOTIPOCALC")) + " Erro: " + mensagem;
  }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS1200; }
  // Dated by the competence, as the system's own remunerations.
  pl::TDateTime DataTransacao() const override {
    if (!itemTransacao_) return 0;
    // the annual apuração's event by December, whichever instalment it holds
    if (itemTransacao_->IndApuracao == 2) return CompetenciaDoTexto(pl::Trim(itemTransacao_->PerApurOriginal) + "-12");
    return CompetenciaDoTexto(itemTransacao_->PerApur);
  }
  std::int64_t GravarDadosTransacao(std::int64_t codigo) override;
  // The grid keeps no receipt: those of the items to post.
  std::vector<std::string> RecibosDaExecucao(const std::function<bool()>&) override {
    std::vector<std::string> recibos;
    for (const auto& [chave, itens] : porContrato_)
      for (const TnItemRemuneracao* i : itens)
        if (TemRecibo(i->NrRecibo)) recibos.push_back(pl::Trim(i->NrRecibo));
    return recibos;
  }

 private:
  std::vector<TnItemRemuneracao> LerItens(const TnDiasPagtoRemuneracao& dias);
  pl::TDateTime PegarDataPagamento(int empresa, pl::TDateTime compet, pl::TDateTime padrao);
  // The item's reference in its event's own form (minutes, rate, days).
  double FormatarReferencia(const TnItemRemuneracao& item);
  // The calculation type of an item row of the items query.
  // `proprio`: the item's demonstrative names a period of this payroll.
  // `periodoItem` receives the item's period text: its own, or for the 13th
  // salary's first instalment of an annual apuração the month of the
  // period its ideDmDev names (the annual one stands for December).
  int TipoDoItem(const pl::TnClientDataSet& ds, bool* proprio = nullptr, std::string* periodoItem = nullptr);
  static bool Passa(const TnItemRemuneracao& i) { return i.Evento > 0 && i.Status != 4; }
  // Records the staged S-1210 payments of the items' demonstratives as the
  // calculation's payments (FUNCPERCALCULOPGTO), one row per payment date.
  // With `transacoes`, also the S-1210 those payments came in, each recorded
  // once as a processed transaction (eSocial holds it: a new generation must
  // not send it again as an original).
  void GravarPagamentos(int empresa, int contrato, int perCalculo,
                        const std::vector<const TnItemRemuneracao*>& itens, bool transacoes);
  // The payroll's totals and bases (net pay, earnings, deductions, the tax
  // bases, the zero-valued taxes) of the periods the run posted, written by
  // the calculation's tax recalculation from the posted items and their
  // events' incidences, as the calculation records them, and each posted
  // item's base (its procedure's, the item's value kept). A tax the
  // recalculation finds other than the imported one keeps the imported value
  // (what eSocial holds), and the totals follow it.
  void RecalcularTotais();
  // The net of the vacation receipts a monthly payroll paid before its own
  // date (the S-1210 payments of its payslip on an earlier date, the
  // payslip holding vacation items), discounted in the payroll as the
  // calculation does: the allowance's net (structure 97.07.02, the items of
  // the allowance and its third) and the rest of the vacation's net
  // (97.07.01), the deductions (5023) the sum of the deduction items and the
  // net (5020) again. Returns how many contracts it wrote.
  int DescontarRecibosFerias(int empresa, int perCalculo, const std::set<int>& contratos);
  // The events of the vacation receipts that start in a monthly payroll's
  // dates (the receipt's header already in the database), from the
  // payslip's vacation items (structures 03.01/03.02, the vacation's INSS
  // and IRRF) and their money totals, when the S-1210 paid the receipt's
  // net on the receipt's date. A receipt the calculation wrote is kept.
  // Returns the contracts whose receipt it wrote; `onde` names the period
  // in notices.
  std::set<int> RefazerRecibosFerias(int empresa, int perCalculo, const std::set<int>& contratos,
                                     const std::string& onde);
  // The S-1210 transactions of the staged payments of one demonstrative.
  void GravarTransacoesS1210(int empresa, const std::string& cpf, const std::string& perRef,
                             const std::string& ide);

  struct TCfg {
    int tabFeriado = 0, prazo = 0;
    bool adiantamento = false;
  };

  std::map<int, TCfg> cfg_;
  std::map<int, int> referEvento_;  // reference kind by event, for the run
  // Type and competence of the periods named by the items' ideDmDev.
  std::map<std::pair<int, int>, std::pair<int, pl::TDateTime>> periodosNomeados_;
  std::map<TnChavePeriodoRemuneracao, std::vector<TnItemRemuneracao>> grupos_;
  // The items to post of each row: period and contract.
  std::map<std::pair<TnChavePeriodoRemuneracao, int>, std::vector<const TnItemRemuneracao*>> porContrato_;
  // The posting object of each period, for the run.
  std::map<TnChavePeriodoRemuneracao, std::unique_ptr<TnMoxUtilLctoEvento>> utils_;
  // The company's contracts by the person's CPF, as BuscarContratosPorCPF
  // lists them, read once per run.
  std::map<std::string, std::string> contratosPorCpf_;
  bool contratosLidos_ = false;
  // The staged events' transactions recorded by committed rows of the run
  // and by the row being written, and the failures seen when it began.
  std::map<std::string, std::int64_t> transacoes_, pendentes_;
  int falhasVistas_ = 0;
  // Company, period and contract of each row the run posted.
  std::set<std::tuple<int, int, int>> postados_;
  // The item whose new transaction is being written.
  const TnItemRemuneracao* itemTransacao_ = nullptr;
};

void TnMoxDPPersistenciaRemuneracaoImpXML::CarregarLinhas() {
  const int empresa = EmpresaDaSelecao();
  periodosNomeados_.clear();
  auto ds = pl::ExecutarSQL("SELECT * FROM (" + SelectItensRemuneracao() + ") REMUN", pl::Variant(empresa));
  // One line per distinct row of the items (the type decided per
  // demonstrative), in the order of company, period, type, payment date,
  // contract and unrelated rubrics first.
  struct TLinha {
    int empresa = 0, contrato = 0, tipo = 0, statusInfo = 0, naoRelacionado = 0;
    std::string periodo, cpf;
    pl::TDateTime pgto = 0;
    pl::Variant nome, versao;
  };
  std::vector<TLinha> linhas;
  std::set<std::tuple<int, int, std::string, int, pl::TDateTime, int, int, std::string>> vistas;
  for (; !ds->Eof(); ds->Next()) {
    TLinha l;
    l.empresa = InteiroDe(*ds, "CODIGOEMPRESA");
    l.contrato = InteiroDe(*ds, "CODIGOFUNCCONTR");
    l.tipo = TipoDoItem(*ds, nullptr, &l.periodo);
    l.statusInfo = InteiroDe(*ds, "STATUSINFOPERAPUR");
    l.naoRelacionado = pl::StrToIntDef(TextoDe(*ds, "EVENTONAORELACIONADO"), 0);
    const pl::TField* dt = ds->FieldByName("DTPGTO");
    l.pgto = dt->IsNull() ? 0 : pl::DateOf(dt->AsDateTime());
    l.cpf = TextoDe(*ds, "CPFFUNC");
    l.nome = ds->FieldByName("NOMEFUNC")->AsVariant();
    l.versao = ds->FieldByName("ESOCIALVERSAO")->AsVariant();
    if (!vistas.insert({l.empresa, l.contrato, l.periodo, l.tipo, l.pgto, l.statusInfo, l.naoRelacionado, l.cpf}).second)
      continue;
    linhas.push_back(std::move(l));
  }
  std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
    return std::make_tuple(a.empresa, a.periodo, a.tipo, a.pgto, a.contrato, -a.naoRelacionado) <
           std::make_tuple(b.empresa, b.periodo, b.tipo, b.pgto, b.contrato, -b.naoRelacionado);
  });
  int ultContrato = 0, ultTipo = 0;
  std::string ultPeriodo;
  for (const TLinha& l : linhas) {
    if (l.contrato == ultContrato && l.tipo == ultTipo && l.periodo == ultPeriodo) continue;
    ultContrato = l.contrato;
    ultTipo = l.tipo;
    ultPeriodo = l.periodo;
    linhas_.Append();
    linhas_.FieldByName("CODIGOEMPRESA")->SetAsInteger(l.empresa);
    linhas_.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(l.contrato);
    linhas_.FieldByName("NOMEFUNC")->SetValue(l.nome);
    linhas_.FieldByName("PERAPUR")->SetAsString(l.periodo);
    linhas_.FieldByName("CODIGOTIPOCALC")->SetAsInteger(l.tipo);
    linhas_.FieldByName("ESOCIALVERSAO")->SetValue(l.versao);
    int status = l.naoRelacionado > 0 ? srNaoRelacionado : srImportar;
    if (l.statusInfo > 0) status = l.statusInfo;
    linhas_.FieldByName("STATUS")->SetAsInteger(status);
    PostarLinhaCarregada();
  }
}

int TnMoxDPPersistenciaRemuneracaoImpXML::TipoDoItem(const pl::TnClientDataSet& ds, bool* proprio,
                                                    std::string* periodoItem) {
  const int empresa = InteiroDe(ds, "CODIGOEMPRESA"), ind = InteiroDe(ds, "INDAPURACAO");
  if (periodoItem) *periodoItem = TextoDe(ds, "PERAPUR");
  int tipoNomeado = 0;
  if (const int periodo = PeriodoDoIdeDmDev(TextoDe(ds, "IDEDMDEV")); periodo > 0) {
    auto [it, novo] = periodosNomeados_.try_emplace({empresa, periodo});
    if (novo) {
      auto pc = pl::ExecutarSQL("SELECT CODIGOTIPOCALC, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
                                "CODIGOPERCALCULO = :P",
                                pl::VarArrayOf({empresa, periodo}));
      if (!pc->Eof() && !pc->Fields(0)->IsNull() && !pc->Fields(1)->IsNull())
        it->second = {pc->Fields(0)->AsInteger(), pl::DateOf(pc->Fields(1)->AsDateTime())};
    }
    const auto& [tipo, compet] = it->second;
    const pl::TDateTime competItem = CompetenciaDoTexto(pl::Trim(TextoDe(ds, "PERAPUR")));
    // The named period counts when it is of the demonstrative's month and
    // no termination (whose pay S-1200 never carries); in the annual
    // apuração, an instalment of the 13th salary of its year.
    if (ind == 2) {
      if ((tipo == 20 || tipo == 21) && competItem > 0 && pl::YearOf(compet) == pl::YearOf(competItem)) {
        tipoNomeado = tipo;
        if (periodoItem && tipo == 20) *periodoItem = pl::FormatDateTime("yyyy-mm", compet);
      }
    } else if (tipo > 0 && tipo != 60 && tipo != 61 && competItem > 0 && pl::YearOf(compet) == pl::YearOf(competItem) &&
               pl::MonthOf(compet) == pl::MonthOf(competItem)) {
      tipoNomeado = tipo;
    }
  }
  if (proprio) *proprio = tipoNomeado > 0;
  return TipoCalculoDemonstrativo(ind, tipoNomeado, InteiroDe(ds, "NATRUBR"));
}

std::vector<TnItemRemuneracao> TnMoxDPPersistenciaRemuneracaoImpXML::LerItens(const TnDiasPagtoRemuneracao& dias) {
  const int empresa = EmpresaDaSelecao();
  auto ds = pl::ExecutarSQL("SELECT * FROM (" + SelectItensRemuneracao() + ") REMUN", pl::Variant(empresa));
  std::vector<TnItemRemuneracao> itens;
  itens.reserve(ds->RecordCount());
  const pl::TField* dtPgto = ds->FieldByName("DTPGTO");
  for (; !ds->Eof(); ds->Next()) {
    TnItemRemuneracao i;
    i.Empresa = InteiroDe(*ds, "CODIGOEMPRESA");
    i.Contrato = InteiroDe(*ds, "CODIGOFUNCCONTR");
    std::string periodo;
    i.Tipo = TipoDoItem(*ds, &i.Proprio, &periodo);
    i.Evento = InteiroDe(*ds, "CODIGOEVENTO");
    i.IndApuracao = InteiroDe(*ds, "INDAPURACAO");
    i.TpInsc = InteiroDe(*ds, "TPINSC");
    i.Status = InteiroDe(*ds, "STATUSINFOPERAPUR");
    i.Versao = InteiroDe(*ds, "ESOCIALVERSAO");
    i.PerApur = pl::Trim(periodo);
    i.PerApurOriginal = TextoDe(*ds, "PERAPURORIGINAL");
    i.DataPgto = dtPgto->IsNull() ? DataPagamentoSemS1210(i.PerApur, DiaPagamentoDoTipo(dias, i.Tipo))
                                  : pl::DateOf(dtPgto->AsDateTime());
    i.Qtd = Numero(*ds, "QTDRUBR");
    i.TemFator = !ds->FieldByName("FATORRUBR")->IsNull();
    i.Fator = Numero(*ds, "FATORRUBR");
    i.Valor = Numero(*ds, "VRRUBR");
    i.IdEvento = TextoDe(*ds, "IDEVENTO");
    i.CpfTrab = TextoDe(*ds, "CPFTRAB");
    i.IdeDmDev = TextoDe(*ds, "IDEDMDEV");
    i.NrInsc = TextoDe(*ds, "NRINSC");
    i.CodRubr = TextoDe(*ds, "CODRUBR");
    i.CodLotacao = TextoDe(*ds, "CODLOTACAO");
    i.Matricula = TextoDe(*ds, "MATRICULA");
    i.IdeTabRubr = TextoDe(*ds, "IDETABRUBR");
    i.NrRecibo = TextoDe(*ds, "NRRECIBO");
    const pl::TField* tr = ds->FieldByName("CODIGOTRANSACAO");
    i.CodigoTransacao = tr->IsNull() ? 0 : tr->AsLargeInt();
    itens.push_back(std::move(i));
  }
  return itens;
}

void TnMoxDPPersistenciaRemuneracaoImpXML::AntesPersistir() {
  const TnDiasPagtoRemuneracao dias{Param("pDiaPagtoDecimoIntegral"), Param("pDiaPagtoDecimoAdiantamento"),
                                    Param("pDiaPagtoAdiantamentoSalario"), Param("pDiaPagtoPLR")};
  periodosNomeados_.clear();
  std::vector<TnItemRemuneracao> itens = LerItens(dias);
  // A day is asked only when a staged item still to post takes it: a file
  // set without a 13th salary needs no 13th day.
  std::set<int> tipos;
  for (const auto& i : itens)
    if (Passa(i)) tipos.insert(i.Tipo);
  if (const std::string erro = ValidarDiasPagamento(dias, tipos); !erro.empty()) {
    pl::nMessageDlg(erro, pl::mtWarning, {"OK"});
    // Nothing is written.
    throw pl::EAbort(erro);
  }
  cfg_.clear();
  referEvento_.clear();
  utils_.clear();
  porContrato_.clear();
  contratosPorCpf_.clear();
  contratosLidos_ = false;
  transacoes_.clear();
  pendentes_.clear();
  falhasVistas_ = 0;
  postados_.clear();
  grupos_ = AgruparItensRemuneracao(std::move(itens));
  for (const auto& [chave, itens] : grupos_)
    for (const auto& i : itens)
      if (Passa(i)) porContrato_[{chave, i.Contrato}].push_back(&i);
  // Every period with an item to post is found or created, also for the
  // rows left unticked.
  pl::TTransacao t(pl::nDMConexao(), 1);
  {
    std::set<int> empresas;
    for (const auto& [chave, itens] : grupos_) empresas.insert(std::get<0>(chave));
    TravarImportacaoEmpresas(empresas);
  }
  for (const auto& [chave, itens] : grupos_) {
    const auto& [empresa, tipo, periodo] = chave;
    const pl::TDateTime competIni = CompetenciaDoTexto(periodo);
    if (competIni == 0) continue;  // its rows fail on their own
    auto primeiro = std::find_if(itens.begin(), itens.end(), Passa);
    if (primeiro == itens.end()) continue;
    const pl::TDateTime pgto = PegarDataPagamento(empresa, competIni, primeiro->DataPgto);
    std::unique_ptr<TnMoxUtilLctoEvento> util(TnMoxUtilLctoEvento::Create(
        empresa, competIni, pl::DateOf(pl::EndOfTheMonth(competIni)), primeiro->IdeDmDev, true, pgto, tipo));
    util->SetGravacaoExclusiva(true);
    util->VerificaCriaPerCalculo();
    utils_.emplace(chave, std::move(util));
  }
  t.Commit();
}

void TnMoxDPPersistenciaRemuneracaoImpXML::PersistirItem() {
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  const int tipo = Inteiro("CODIGOTIPOCALC");
  const std::string periodo = pl::Trim(Texto("PERAPUR"));
  const TnChavePeriodoRemuneracao chave{empresa, tipo, periodo};
  if (CompetenciaDoTexto(periodo) == 0) throw pl::Exception("Período de apuração inválido: " + periodo);
  auto g = porContrato_.find({chave, contrato});
  auto u = utils_.find(chave);
  if (g == porContrato_.end() || u == utils_.end()) return;  // nothing of the row to post
  TnMoxUtilLctoEvento& util = *u->second;
  const int perCalculo = util.RetornaCodigoPerCalculoIns();
  const bool areaTrabalho = pl::nConfig().GetHabilitaAreaTrabalhoImportacao();
  TnSomasEventos somas;
  std::vector<std::vector<pl::Variant>> marcas;
  bool inscrito = false;
  // The transactions recorded by the previous row count once it committed.
  if (ItensComFalha() == falhasVistas_) transacoes_.insert(pendentes_.begin(), pendentes_.end());
  falhasVistas_ = ItensComFalha();
  pendentes_.clear();
  pl::TAdiamentoGravacao adiamento;
  for (const TnItemRemuneracao* p : g->second) {
    const TnItemRemuneracao& item = *p;
    if (!inscrito) {
      util.SetIdeDmDev(item.IdeDmDev);
      util.InserirFuncPerCalculo(contrato, perCalculo);
      inscrito = true;
    }
    somas.Somar(contrato, item.Evento, FormatarReferencia(item), item.Valor);
    marcas.push_back({empresa, item.IndApuracao, item.CpfTrab, item.PerApurOriginal, item.IdeDmDev, item.TpInsc,
                      item.NrInsc, item.CodRubr, item.CodLotacao, item.Matricula, item.IdeTabRubr});
    if (!areaTrabalho || item.CodigoTransacao > 0) continue;  // recorded before this run
    const std::string evento = item.IdEvento + "|" + item.CpfTrab;
    if (pendentes_.count(evento) || transacoes_.count(evento)) continue;  // by an earlier row
    itemTransacao_ = &item;
    const std::int64_t codigo = PegarCodigoTransacao(item.NrRecibo);
    itemTransacao_ = nullptr;
    pl::ExecutarSQLAdiavel("UPDATE IMPXMLREMUNERACAO SET CODIGOTRANSACAO = :T WHERE CODIGOEMPRESA = :E AND "
                           "IDEVENTO = :I AND CPFTRAB = :C",
                           pl::VarArrayOf({codigo, empresa, item.IdEvento, item.CpfTrab}));
    pendentes_.emplace(evento, codigo);
  }
  // The staged items, by their whole key (an item without registration or
  // rubric table has them empty).
  if (!marcas.empty())
    pl::ExecutarSQLLote(
      "UPDATE IMPXMLINFOPERAPUR SET STATUSINFOPERAPUR = 4 WHERE CODIGOEMPRESA = :E AND INDAPURACAO = :IA AND "
      "CPFTRAB = :C AND PERAPUR = :P AND COALESCE(IDEDMDEV, '') = :D AND COALESCE(TPINSC, 0) = :TI AND "
      "COALESCE(NRINSC, '') = :NI AND COALESCE(CODRUBR, '') = :R AND COALESCE(CODLOTACAO, '') = :L AND "
      "COALESCE(MATRICULA, '') = :M AND COALESCE(IDETABRUBR, '') = :TR",
      marcas, nullptr, true);
  // Every payment the S-1210 made of the row's demonstratives, by its date:
  // the S-1210 writer pays the calculation on those dates (a vacation
  // receipt's part before the payroll's date, each 13th instalment on its own).
  GravarPagamentos(empresa, contrato, perCalculo, g->second, areaTrabalho);
  // One write per event: items of one event under two rubrics,
  // establishments or statements add up.
  for (const auto& s : somas.Somas()) {
    util.AtualizaInsereCalculoEvento(perCalculo, s.Contrato, s.Evento, 0, Arredondar4(s.Referencia),
                                     Arredondar4(s.Valor));
    util.DeleteEventoVariavel(perCalculo, s.Contrato, s.Evento, TnMoxUtilLctoEvento::kQualquerClasse);
  }
  adiamento.Concluir();
  postados_.insert({empresa, perCalculo, contrato});
}

void TnMoxDPPersistenciaRemuneracaoImpXML::GravarPagamentos(
    int empresa, int contrato, int perCalculo, const std::vector<const TnItemRemuneracao*>& itens,
    bool transacoes) {
  std::set<std::tuple<std::string, std::string, std::string>> demonstrativos;
  for (const TnItemRemuneracao* i : itens)
    demonstrativos.insert({pl::Trim(i->CpfTrab), pl::Trim(i->PerApurOriginal), pl::Trim(i->IdeDmDev)});
  std::map<pl::TDateTime, double> porData;
  for (const auto& [cpf, perRef, ide] : demonstrativos) {
    auto ds = pl::ExecutarSQL("SELECT DTPGTO, SUM(VRLIQ) FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = :E AND CPFTRAB = "
                              ":C AND PERREF = :P AND IDEDMDEV = :D AND TPPGTO = 1 AND DTPGTO IS NOT NULL GROUP BY "
                              "DTPGTO",
                              pl::VarArrayOf({empresa, cpf, perRef, ide}));
    for (; !ds->Eof(); ds->Next())
      porData[pl::DateOf(ds->Fields(0)->AsDateTime())] += ds->Fields(1)->IsNull() ? 0.0 : ds->Fields(1)->AsFloat();
    if (transacoes) GravarTransacoesS1210(empresa, cpf, perRef, ide);
  }
  for (const auto& [data, valor] : porData) {
    const pl::Variant chave = pl::VarArrayOf({empresa, contrato, perCalculo, pl::Variant::FromDate(data)});
    pl::ExecutarSQLAdiavel("DELETE FROM FUNCPERCALCULOPGTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
                           "CODIGOPERCALCULO = :P AND DATAPGTO = :D",
                           chave);
    pl::ExecutarSQLAdiavel("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                           "DATAPGTO, VALORLIQUIDO) VALUES (:E, :F, :P, :D, :V)",
                           pl::VarArrayOf({empresa, contrato, perCalculo, pl::Variant::FromDate(data),
                                           std::round(valor * 100.0) / 100.0}));
  }
}

void TnMoxDPPersistenciaRemuneracaoImpXML::GravarTransacoesS1210(int empresa, const std::string& cpf,
                                                                 const std::string& perRef,
                                                                 const std::string& ide) {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT IDEVENTO, PERAPUR, NRRECIBO FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = "
      ":E AND CPFTRAB = :C AND PERREF = :P AND IDEDMDEV = :D AND PERAPUR IS NOT NULL",
      pl::VarArrayOf({empresa, cpf, perRef, ide}));
  std::string digitos;
  for (char ch : cpf)
    if (ch >= '0' && ch <= '9') digitos += ch;
  for (; !ds->Eof(); ds->Next()) {
    const std::string id = ds->Fields(0)->IsNull() ? "" : pl::Trim(ds->Fields(0)->AsString());
    const std::string chave = "S-1210|" + id + "|" + digitos;
    if (pendentes_.count(chave) || transacoes_.count(chave)) continue;  // by an earlier row
    const pl::TDateTime compet = CompetenciaDoTexto(pl::Trim(ds->Fields(1)->AsString()));
    const std::string recibo = ds->Fields(2)->IsNull() ? "" : pl::Trim(ds->Fields(2)->AsString());
    if (compet == 0) continue;
    pendentes_.emplace(chave, GravarTransacaoS1210Importada(empresa, digitos, compet, recibo));
  }
}

void TnMoxDPPersistenciaRemuneracaoImpXML::RecalcularTotais() {
  // The contracts of each period that the run posted (a row undone left
  // no event of its contract in the period).
  std::map<std::pair<int, int>, std::set<int>> periodos;
  for (const auto& [empresa, perCalculo, contrato] : postados_) periodos[{empresa, perCalculo}].insert(contrato);
  if (periodos.empty()) return;
  // (the other tables: the employee's tax rows, which the payslip's FGTS of
  // the month reads)
  constexpr int kAcumuladores = 1, kBasesImpostos = 2, kOutrasTabelas = 4, kBasesItens = 256;
  TnOrdenarEventos ordenar;
  ordenar.Processar();
  for (const auto& [periodo, todos] : periodos) {
    const auto& [empresa, perCalculo] = periodo;
    std::set<int> contratos;
    std::string funcs;
    auto gravados = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOPERCALCULO = :P",
        pl::VarArrayOf({empresa, perCalculo}));
    for (; !gravados->Eof(); gravados->Next())
      if (const int c = gravados->Fields(0)->AsInteger(); todos.count(c)) {
        contratos.insert(c);
        funcs += (funcs.empty() ? "" : ";") + std::to_string(c);
      }
    if (contratos.empty()) continue;
    // The posted items (events below 5000) as imported.
    auto lerItens = [&] {
      std::map<std::pair<int, int>, std::pair<double, double>> r;
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO "
          "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOEVENTO < 5000",
          pl::VarArrayOf({empresa, perCalculo}));
      for (; !ds->Eof(); ds->Next())
        if (contratos.count(ds->Fields(0)->AsInteger()))
          r[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] = {
              ds->Fields(2)->IsNull() ? 0.0 : ds->Fields(2)->AsFloat(),
              ds->Fields(3)->IsNull() ? 0.0 : ds->Fields(3)->AsFloat()};
      return r;
    };
    const auto importados = lerItens();
    const std::vector<TnLinhaRecalcImp> linhas =
        LinhasRecalcImp(" and P1.CodigoEmpresa = " + std::to_string(empresa) +
                            " and P1.CodigoPerCalculo = " + std::to_string(perCalculo),
                        kAcumuladores | kBasesImpostos | kOutrasTabelas | kBasesItens);
    if (linhas.empty()) continue;
    TnCabecalhoRecalcImp cab;
    cab.Funcs = funcs;
    const std::string onde = "empresa " + std::to_string(empresa) + ", período de cálculo " +
                             std::to_string(perCalculo) + " (" +
                             pl::FormatDateTime("mm/yyyy", linhas[0].Compet) + ")";
    // The calculation's message windows become lines of the summary.
    pl::TnJanelasRetidas retidas;
    const std::vector<std::string>& janelas = retidas.Textos;
    pl::TnAviso aviso;
    auto recalcular = [&](int mascara) {
      TnLinhaRecalcImp l = linhas[0];
      l.Mascara = mascara;
      RecalcularImpostosPeriodo(l, cab, aviso);
      if (aviso.TotalAvisos(pl::ntMsgErro) > 0) {
        std::string texto;
        for (const auto& g : aviso.Grupos())
          for (const auto& i : g.Itens)
            if (i.Tipo == pl::ntMsgErro) texto += (texto.empty() ? "" : " ") + i.Texto;
        throw pl::Exception(texto);
      }
    };
    // The recalculation over the posted items (their bases too, which the
    // import writes as 0); an imported item it changed gets its imported
    // value back and the totals are summed again over it.
    auto recalcularImportados = [&] {
      recalcular(kAcumuladores | kBasesImpostos | kOutrasTabelas | kBasesItens);
      // An imported item the recalculation changed gets its imported value
      // back; the totals are summed again over it.
      std::vector<pl::Variant> repor;
      for (const auto& [chave, depois] : lerItens()) {
        auto antes = importados.find(chave);
        if (antes == importados.end()) continue;
        if (std::fabs(antes->second.second - depois.second) > 0.005 ||
            std::fabs(antes->second.first - depois.first) > 0.00005)
          repor.push_back(pl::VarArrayOf(
              {antes->second.first, antes->second.second, empresa, chave.first, perCalculo, chave.second}));
      }
      if (!repor.empty()) {
        {
          pl::TTransacao t(pl::nDMConexao(), 1);
          for (const auto& v : repor)
            pl::ExecutarSQLDireto(
                "UPDATE CALCULOEVENTO SET REFEREVENTO = :R, VALOREVENTO = :V WHERE CODIGOEMPRESA = "
                ":E AND CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P AND CODIGOEVENTO = :C",
                v);
          t.Commit();
        }
        recalcular(kAcumuladores);
        MsgTree(pl::ntMsgAviso,
                std::to_string(repor.size()) + " evento(s) da " + onde +
                    " ficaram com o valor importado, diferente do que o recálculo dos impostos "
                    "achou pelo cadastro; os totais somam o valor importado.");
      }
    };
    try {
      recalcularImportados();
      MsgTree(pl::ntMsgInformacao, "Totais e bases da folha gravados pelo recálculo dos impostos: " + onde +
                                       ", " + std::to_string(contratos.size()) + " contrato(s).");
      std::set<int> recibos;
      try {
        recibos = RefazerRecibosFerias(empresa, perCalculo, contratos, onde);
        if (!recibos.empty())
          MsgTree(
              pl::ntMsgInformacao,
              "Recibos de férias refeitos das verbas de férias da folha e do pagamento na data do recibo (" +
                  onde + "): " + std::to_string(recibos.size()) + " recibo(s).");
      } catch (const std::exception& e) {
        MsgTree(pl::ntMsgErro, "Os recibos de férias não foram refeitos (" + onde + "): " + e.what());
      }
      // The vacation's INSS of the payroll takes its base from the receipt:
      // those contracts recalculated once more over it (a failure goes to the
      // outer summary).
      if (!recibos.empty()) {
        cab.Funcs.clear();
        for (const int c : recibos) cab.Funcs += (cab.Funcs.empty() ? "" : ";") + std::to_string(c);
        recalcularImportados();
      }
      try {
        if (const int ferias = DescontarRecibosFerias(empresa, perCalculo, contratos))
          MsgTree(pl::ntMsgInformacao,
                  "Líquido dos recibos de férias pagos antes da folha descontado nela (" + onde +
                      "): " + std::to_string(ferias) + " contrato(s).");
      } catch (const std::exception& e) {
        MsgTree(pl::ntMsgErro,
                "O líquido dos recibos de férias pagos antes da folha não foi descontado nela (" + onde +
                    "): " + e.what() + " Os totais da folha ficam como o recálculo dos impostos os gravou.");
      }
    } catch (const std::exception& e) {
      std::string texto = e.what();
      for (const std::string& j : janelas) texto += " " + TextoMensagemRecalcImp(j);
      MsgTree(pl::ntMsgErro, "Os totais e as bases da folha não foram gravados (" + onde +
                                 "): " + pl::Trim(texto) +
                                 " Os eventos importados ficam gravados; rode o recálculo dos impostos "
                                 "(TnmoxDPRecalcImpEmp, opções 1 e 2) do período.");
    }
  }
}

int TnMoxDPPersistenciaRemuneracaoImpXML::DescontarRecibosFerias(int empresa, int perCalculo,
                                                                 const std::set<int>& contratos) {
  auto per = pl::ExecutarSQL(
      "SELECT CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa, perCalculo}));
  if (per->Eof() || per->Fields(0)->IsNull() || per->Fields(0)->AsInteger() != 1) return 0;
  // The company's events of the two discounts.
  auto eventoDaEstrutura = [empresa](const char* estrutura) {
    auto ds = pl::ExecutarSQL(
        "SELECT MIN(E.CODIGOEVENTO) FROM EVENTO E WHERE E.CODIGOESTRUT = :S AND EXISTS (SELECT 1 FROM "
        "EVENTOEMP EE WHERE EE.CODIGOEMPRESA = :E AND EE.CODIGOEVENTO = E.CODIGOEVENTO)",
        pl::VarArrayOf({estrutura, empresa}));
    return ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  };
  struct TDesconto {
    int Contrato;
    double Ferias, Abono;
    std::map<int, double> Totais;
  };
  std::vector<TDesconto> descontos;
  for (const int contrato : contratos) {
    const pl::Variant chave = pl::VarArrayOf({empresa, contrato, perCalculo});
    // What the payslip's S-1210 payments paid before the payroll's own date.
    auto pago = pl::ExecutarSQL(
        "SELECT SUM(G.VALORLIQUIDO) FROM FUNCPERCALCULOPGTO G JOIN FUNCPERCALCULO F ON "
        "F.CODIGOEMPRESA = G.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = G.CODIGOFUNCCONTR AND "
        "F.CODIGOPERCALCULO = G.CODIGOPERCALCULO JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = "
        "F.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE G.CODIGOEMPRESA = :E AND "
        "G.CODIGOFUNCCONTR = :F AND G.CODIGOPERCALCULO = :P AND G.DATAPGTO < COALESCE(F.DATAPGTOFOLHA, "
        "PC.DATAPGTO)",
        chave);
    const double antes = pago->Eof() || pago->Fields(0)->IsNull() ? 0.0 : pago->Fields(0)->AsFloat();
    if (antes < 0.005) continue;
    auto itens = pl::ExecutarSQL(
        "SELECT CE.CODIGOEVENTO, CE.VALOREVENTO, E.CODIGOESTRUT, E.TIPOEVENTO FROM CALCULOEVENTO CE "
        "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND "
        "CE.CODIGOFUNCCONTR = :F AND CE.CODIGOPERCALCULO = :P",
        chave);
    TDesconto d{contrato, 0, 0, {}};
    bool ferias = false;
    for (; !itens->Eof(); itens->Next()) {
      const int evento = itens->Fields(0)->AsInteger();
      const double valor = itens->Fields(1)->IsNull() ? 0.0 : itens->Fields(1)->AsFloat();
      const std::string estrutura = pl::Trim(itens->Fields(2)->AsString());
      if (evento >= 5000) continue;
      // (a discount already there is written again below)
      if (estrutura == "97.07.01" || estrutura == "97.07.02") continue;
      if (estrutura.starts_with("03.01") || estrutura.starts_with("03.02")) ferias = ferias || valor != 0;
      if (estrutura.starts_with("03.02") && !itens->Fields(3)->IsNull() && itens->Fields(3)->AsInteger() == 1)
        d.Abono += valor;
      if (const int total =
              wagecore::TotalDoTipoEvento(itens->Fields(3)->IsNull() ? 0 : itens->Fields(3)->AsInteger()))
        d.Totais[total] += valor;
    }
    // An earlier payment of a payslip without vacation items is no receipt.
    if (!ferias) continue;
    d.Abono = pl::RoundValor(std::min(std::max(d.Abono, 0.0), antes), 2);
    d.Ferias = pl::RoundValor(antes - d.Abono, 2);
    descontos.push_back(std::move(d));
  }
  if (descontos.empty()) return 0;
  // Checked before anything is written.
  const int eventoFerias = eventoDaEstrutura("97.07.01");
  const int eventoAbono = eventoDaEstrutura("97.07.02");
  for (const TDesconto& d : descontos)
    for (const auto& [evento, valor, estrutura] :
         {std::tuple{eventoFerias, d.Ferias, "97.07.01"}, std::tuple{eventoAbono, d.Abono, "97.07.02"}})
      if (evento == 0 && valor >= 0.005)
        throw pl::Exception("a empresa " + std::to_string(empresa) + " não usa nenhum evento da estrutura " +
                            estrutura + ", que desconta os " + pl::FormatFloat("#,##0.00", valor) +
                            " pagos antes da folha pelo recibo de férias do contrato " +
                            std::to_string(d.Contrato) + ".");
  pl::TTransacao t(pl::nDMConexao(), 1);
  for (TDesconto& d : descontos) {
    // A total of zero has no row, as the calculation records them (the net aside).
    auto gravar = [&](int evento, double valor, bool zero = false) {
      const pl::Variant chave = pl::VarArrayOf({empresa, d.Contrato, perCalculo, evento});
      pl::ExecutarSQLDireto(
          "DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "CODIGOPERCALCULO = :P AND CODIGOEVENTO = :C",
          chave);
      if (!zero && std::fabs(valor) < 0.005) return;
      pl::ExecutarSQLDireto(
          "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
          "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :F, :P, "
          ":C, 0, 0, :V, 3)",
          pl::VarArrayOf({empresa, d.Contrato, perCalculo, evento, pl::RoundValor(valor, 2)}));
    };
    for (const auto& [evento, valor] : {std::pair{eventoFerias, d.Ferias}, std::pair{eventoAbono, d.Abono}}) {
      if (evento == 0) continue;  // (nothing to discount: checked above)
      gravar(evento, valor);
      d.Totais[wagecore::kEventoDescontos] += valor;
    }
    // The totals as the calculation adds them up, over the discounts too.
    for (const int total :
         {wagecore::kEventoProventos, wagecore::kEventoVantagens, wagecore::kEventoDescontos})
      gravar(total, d.Totais[total]);
    gravar(
        wagecore::kEventoLiquido,
        wagecore::LiquidoDosTotais(d.Totais[wagecore::kEventoProventos], d.Totais[wagecore::kEventoVantagens],
                                   d.Totais[wagecore::kEventoDescontos]),
        true);
  }
  t.Commit();
  return static_cast<int>(descontos.size());
}

std::set<int> TnMoxDPPersistenciaRemuneracaoImpXML::RefazerRecibosFerias(int empresa, int perCalculo,
                                                                         const std::set<int>& contratos,
                                                                         const std::string& onde) {
  auto per = pl::ExecutarSQL(
      "SELECT CODIGOTIPOCALC, DATAINICIALFOLHA, DATAFINALFOLHA FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E "
      "AND "
      "CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa, perCalculo}));
  if (per->Eof() || per->Fields(0)->IsNull() || per->Fields(0)->AsInteger() != 1) return {};
  const pl::Variant inicio = pl::Variant::FromDate(per->Fields(1)->AsDateTime());
  const pl::Variant fim = pl::Variant::FromDate(per->Fields(2)->AsDateTime());
  struct TItem {
    int Evento;
    pl::Variant Base, Refer;
    double Valor;
  };
  struct TRecibo {
    int Contrato;
    pl::Variant Aquisitivo, Inicio;
    std::vector<TItem> Itens;
    std::map<int, double> Totais;
    double Liquido = 0;
  };
  auto dia = [](const pl::Variant& d) { return pl::FormatDateTime("dd/mm/yyyy", d.AsDateTime()); };
  std::vector<TRecibo> recibos;
  for (const int contrato : contratos) {
    const pl::Variant chave = pl::VarArrayOf({empresa, contrato, perCalculo});
    auto itens = pl::ExecutarSQL(
        "SELECT CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, E.CODIGOESTRUT, E.TIPOEVENTO "
        "FROM "
        "CALCULOEVENTO CE JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND "
        "CE.CODIGOFUNCCONTR = :F AND CE.CODIGOPERCALCULO = :P AND CE.CODIGOEVENTO < 5000 ORDER BY 1",
        chave);
    TRecibo r{contrato, {}, {}, {}, {}, 0};
    bool ferias = false;
    for (; !itens->Eof(); itens->Next()) {
      const std::string estrutura = pl::Trim(itens->Fields(4)->AsString());
      const bool verba = estrutura.starts_with("03.01") || estrutura.starts_with("03.02");
      if (!verba && estrutura != "98.02.03" && estrutura != "98.03.02") continue;
      const double valor = itens->Fields(3)->IsNull() ? 0.0 : itens->Fields(3)->AsFloat();
      ferias = ferias || (verba && std::fabs(valor) >= 0.005);
      r.Itens.push_back({itens->Fields(0)->AsInteger(), itens->Fields(1)->AsVariant(),
                         itens->Fields(2)->AsVariant(), valor});
      if (const int total =
              wagecore::TotalDoTipoEvento(itens->Fields(5)->IsNull() ? 0 : itens->Fields(5)->AsInteger()))
        r.Totais[total] += valor;
    }
    if (!ferias) continue;
    const std::string quem = "contrato " + std::to_string(contrato) + " (" + onde + ")";
    auto cab = pl::ExecutarSQL(
        "SELECT DATAINICIAL, DATAINICIALFERIAS, DATAPGTO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND "
        "CODIGOFUNCCONTR = :F AND SEQRECIBOFERIAS = 1 AND COALESCE(TIPORECIBO, 1) <> 3 AND DATAINICIALFERIAS "
        "BETWEEN :I AND :T",
        pl::VarArrayOf({empresa, contrato, inicio, fim}));
    if (cab->Eof()) {
      MsgTree(
          pl::ntMsgAviso,
          "O recibo de férias do " + quem +
              " não foi refeito: a folha traz verbas de férias, mas o banco não tem o recibo de férias que "
              "começa no período (as datas do gozo, o período aquisitivo e os dias não vêm no S-1200 nem no "
              "S-1210); grave o recibo e grave as remunerações de novo.");
      continue;
    }
    r.Aquisitivo = pl::Variant::FromDate(cab->Fields(0)->AsDateTime());
    r.Inicio = pl::Variant::FromDate(cab->Fields(1)->AsDateTime());
    const pl::Variant pgto =
        cab->Fields(2)->IsNull() ? pl::Variant::Null() : pl::Variant::FromDate(cab->Fields(2)->AsDateTime());
    cab->Next();
    if (!cab->Eof()) {
      MsgTree(pl::ntMsgAviso,
              "O recibo de férias do " + quem +
                  " não foi refeito: mais de um recibo de férias começa no período, e as verbas "
                  "da folha não dizem de qual são.");
      continue;
    }
    r.Liquido =
        wagecore::LiquidoDosTotais(r.Totais[wagecore::kEventoProventos], r.Totais[wagecore::kEventoVantagens],
                                   r.Totais[wagecore::kEventoDescontos]);
    double pago = 0;
    if (!pgto.IsNull()) {
      auto p = pl::ExecutarSQL(
          "SELECT SUM(VALORLIQUIDO) FROM FUNCPERCALCULOPGTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = "
          ":F AND "
          "CODIGOPERCALCULO = :P AND DATAPGTO = :D",
          pl::VarArrayOf({empresa, contrato, perCalculo, pgto}));
      pago = p->Eof() || p->Fields(0)->IsNull() ? 0.0 : p->Fields(0)->AsFloat();
    }
    if (pgto.IsNull() || std::fabs(pago - r.Liquido) >= 0.005) {
      MsgTree(pl::ntMsgAviso, "O recibo de férias do " + quem + ", que começa em " + dia(r.Inicio) +
                                  ", não foi refeito: as verbas de férias da folha dão o líquido de " +
                                  pl::FormatFloat("#,##0.00", r.Liquido) + ", e o S-1210 pagou " +
                                  pl::FormatFloat("#,##0.00", pago) +
                                  (pgto.IsNull() ? std::string(" (o recibo não tem data de pagamento)")
                                                 : " na data de pagamento do recibo (" + dia(pgto) + ")") +
                                  ".");
      continue;
    }
    // A receipt with events of its own (not written by an import) is the calculation's.
    auto proprio = pl::ExecutarSQL(
        "SELECT 1 FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :A "
        "AND "
        "DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = 1 AND COALESCE(ORIGEMDADO, 0) <> 3",
        pl::VarArrayOf({empresa, contrato, r.Aquisitivo, r.Inicio}));
    if (!proprio->Eof()) {
      MsgTree(pl::ntMsgAviso, "O recibo de férias do " + quem + ", que começa em " + dia(r.Inicio) +
                                  ", já está calculado neste banco: não foi refeito.");
      continue;
    }
    recibos.push_back(std::move(r));
  }
  if (recibos.empty()) return {};
  pl::TTransacao t(pl::nDMConexao(), 1);
  const pl::Variant agora = pl::Variant::FromDate(pl::Now());
  for (TRecibo& r : recibos) {
    pl::ExecutarSQLDireto(
        "DELETE FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :A AND "
        "DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = 1",
        pl::VarArrayOf({empresa, r.Contrato, r.Aquisitivo, r.Inicio}));
    auto gravar = [&](int evento, const pl::Variant& base, const pl::Variant& refer, double valor) {
      pl::ExecutarSQLDireto(
          "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, "
          "DATAHORALCTO) VALUES (:E, :F, :A, :I, 1, :C, :B, :R, :V, 3, :U, :H)",
          pl::VarArrayOf({empresa, r.Contrato, r.Aquisitivo, r.Inicio, evento, base, refer,
                          pl::RoundValor(valor, 2), pl::nDMConexao()->CodigoUsuario(), agora}));
    };
    for (const TItem& i : r.Itens) gravar(i.Evento, i.Base, i.Refer, i.Valor);
    // The receipt's items as the payroll's vacation part (the payslip of the
    // month leaves them out, as they are paid by the receipt).
    pl::ExecutarSQLDireto(
        "DELETE FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :A AND "
        "DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = 1 AND CODIGOPERCALCULO = :P",
        pl::VarArrayOf({empresa, r.Contrato, r.Aquisitivo, r.Inicio, perCalculo}));
    for (const TItem& i : r.Itens)
      pl::ExecutarSQLDireto(
          "INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, CODIGOPERCALCULO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) "
          "VALUES (:E, :F, :A, :I, 1, :C, 1, :P, :B, :R, :V, 3)",
          pl::VarArrayOf({empresa, r.Contrato, r.Aquisitivo, r.Inicio, i.Evento, perCalculo, i.Base, i.Refer,
                          pl::RoundValor(i.Valor, 2)}));
    // The money totals as the calculation adds them up (a zero one has no row, the net aside).
    for (const int total :
         {wagecore::kEventoProventos, wagecore::kEventoVantagens, wagecore::kEventoDescontos})
      if (std::fabs(r.Totais[total]) >= 0.005) gravar(total, 0.0, 0.0, r.Totais[total]);
    gravar(wagecore::kEventoLiquido, 0.0, 0.0, r.Liquido);
  }
  t.Commit();
  std::set<int> escritos;
  for (const TRecibo& r : recibos) escritos.insert(r.Contrato);
  return escritos;
}

std::int64_t TnMoxDPPersistenciaRemuneracaoImpXML::GravarDadosTransacao(std::int64_t codigo) {
  const TnItemRemuneracao& item = *itemTransacao_;
  // The worker's CPF is kept in digits, as the payroll's own S-1200
  // transactions keep it and look it up.
  std::string digitos;
  for (char ch : item.CpfTrab)
    if (ch >= '0' && ch <= '9') digitos += ch;
  if (!contratosLidos_) {
    // One look-up per transaction would read the company's contracts each time.
    auto ds = pl::ExecutarSQL("SELECT FP.CPFFUNC, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
                              "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :PEMPRESA ORDER BY "
                              "FC.CODIGOFUNCCONTR",
                              pl::Variant(item.Empresa));
    for (; !ds->Eof(); ds->Next()) {
      std::string& lista = contratosPorCpf_[ds->Fields(0)->AsString()];
      lista += (lista.empty() ? "" : ";") + ds->Fields(1)->AsString();
    }
    contratosLidos_ = true;
  }
  const auto contratos = contratosPorCpf_.find(pl::FormatCPF(item.CpfTrab));
  // Its row may wait for the end of the item, as the transaction's.
  TnMoxSqleSocialTransacaoS1200 dados;
  dados.SetAdiavel(true);
  // the annual apuração's by December, as the writers keep it
  return dados.Salvar(item.Empresa, codigo, DataTransacao(), digitos, item.IndApuracao,
                      contratos == contratosPorCpf_.end() ? "" : contratos->second);
}

pl::TDateTime TnMoxDPPersistenciaRemuneracaoImpXML::PegarDataPagamento(int empresa, pl::TDateTime compet,
                                                                      pl::TDateTime padrao) {
  auto it = cfg_.find(empresa);
  if (it == cfg_.end()) {
    TCfg c;
    auto estab = pl::ExecutarSQL("SELECT CODIGOTABFERESCALA FROM CFGESTABMOX WHERE CODIGOEMPRESA = :E AND "
                                 "CODIGOESTAB = 1",
                                 pl::Variant(empresa));
    if (!estab->Eof()) c.tabFeriado = InteiroDe(*estab, "CODIGOTABFERESCALA");
    auto emp = pl::ExecutarSQL("SELECT PRAZOPGTOMENSAL, PGTOFOLHAMENSALADTO FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    if (!emp->Eof()) {
      c.prazo = InteiroDe(*emp, "PRAZOPGTOMENSAL") & 0xFF;
      c.adiantamento = InteiroDe(*emp, "PGTOFOLHAMENSALADTO") == 1;
    }
    it = cfg_.emplace(empresa, c).first;
  }
  pl::TnMoxOPrazoPgtoMensal prazo;
  prazo.CodigoEmpresa = empresa;
  prazo.Competencia = compet;
  prazo.Data = padrao;
  prazo.CodigoTabFeriado = it->second.tabFeriado;
  prazo.PrazoPgtoMensal = it->second.prazo;
  prazo.PgtoDentroMes = it->second.adiantamento;
  return pl::DateOf(prazo.Executar());
}

double TnMoxDPPersistenciaRemuneracaoImpXML::FormatarReferencia(const TnItemRemuneracao& item) {
  auto [it, novo] = referEvento_.try_emplace(item.Evento, 0);
  if (novo) {
    auto ds = pl::ExecutarSQL("SELECT REFEREVENTO FROM EVENTO WHERE CODIGOEVENTO = :C ORDER BY DATAINICIAL DESC",
                              pl::Variant(item.Evento));
    it->second = ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  }
  // The system's own files send hours in hundredths; another sender's as
  // the clerk says.
  return ReferenciaDoItem(it->second, item.Qtd, item.TemFator, item.Fator,
                          item.Proprio || pl::Trim(Param("pHoraCentesimal")) == "1");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaRemuneracaoImpXML);
