/*
 * Writes one currency quotation for each day from the 10th of the chosen month to the 9th of the
 * next, growing a base quotation on working days and repeating it on the others. DoProcess drives
 * the run: it puts the panel's values into one parameter set shared by its statements, reads the
 * base and the holidays, derives the daily rate, and then deletes and inserts within one
 * transaction. VerificaDiaUtil relies on the holiday set filled earlier in the same run, and it
 * must answer alike in the counting pass and the writing pass.
 */
#include "staffdesk/termination-filings/nmoxDPGeracaoITRD.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The aliases are the keys DoProcess reads through Item, so a renamed alias must be changed there
// too. TR01 is entered as a percentage for the whole period, not as a factor.
const pl::ParamItemDef kForm[] = {
    {.Alias = "CodigoTabFeriado", .Caption = "Tabela Feriado", .Dicionario = "",
     .Consult = "nkivDCTabelaFeriado", .Hint = "Código da Tabela do Feriado", .Requerid = true, .Value = "1",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = "IGUAL (1, 1)", .ExprVisible = "IGUAL (1, 1)"},
    {.Alias = "CodigoMoeda", .Caption = "Moeda", .Dicionario = "", .Consult = "nkivDCMoeda",
     .Hint = "Código da Moeda", .Requerid = true, .Value = "2", .Tipo = TnTipoValor::Inteiro,
     .ExprRequired = "IGUAL (1, 1)", .ExprVisible = "IGUAL (1, 1)"},
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Mês/Ano de Competência",
     .Requerid = true, .Tipo = TnTipoValor::MesAno, .ExprRequired = "IGUAL (1, 1)",
     .ExprVisible = "IGUAL (1, 1)", .ExprValue = "EXTERNO(\"PEGARDATAATUAL\",[])"},
    {.Alias = "TR01", .Caption = "TR dia 01", .Dicionario = "DICVALOR4", .Hint = "TR dia 01", .Requerid = true,
     .Tipo = TnTipoValor::Decimal, .ExprRequired = "IGUAL (1, 1)", .ExprVisible = "IGUAL (1, 1)"},
};

}  // namespace

TnmoxDPGeracaoITRD::TnmoxDPGeracaoITRD() = default;
TnmoxDPGeracaoITRD::~TnmoxDPGeracaoITRD() = default;

void TnmoxDPGeracaoITRD::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\060 Rescisões";
  a.SetCaption("Geração ITRD");
  a.MenuIndex = 120;
  if (!pl::EhCloud()) a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoRescisao";
  // A desktop entry: the web's termination area, menu and search leave it out.
  if (pl::EhHttpExe()) a.CriarMenu = false;
}

std::span<const pl::ParamItemDef> TnmoxDPGeracaoITRD::FormParams() const { return kForm; }

void TnmoxDPGeracaoITRD::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The run keeps its own transaction: the deletion and the insertions of
  // the period stand or fall together.
  FNaoCriarTrans = true;
}

void TnmoxDPGeracaoITRD::AntesConfigurar(pl::TnFrmVisual& form) {
  // The run reports its missing base and its success through MsgTree, so the message tree is
  // switched on before the form is configured.
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::AntesConfigurar(form);
}

bool TnmoxDPGeracaoITRD::VerificaDiaUtil(pl::TDateTime data) const {
  // The time of day is cut off because FFeriados holds whole day numbers.
  const int dia = static_cast<int>(std::floor(data));
  if (FFeriados.count(dia) != 0) return false;
  const int semana = pl::DayOfWeek(data);
  return semana != 1 && semana != 7;
}

void TnmoxDPGeracaoITRD::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

void TnmoxDPGeracaoITRD::DoProcess() {
  FcurCotacao.reset();
  FcurFeriado.reset();
  FFeriados.clear();
  // Releases the cursors and the holidays on each way out, including the early return and an
  // exception.
  struct TLiberar {
    TnmoxDPGeracaoITRD& t;
    ~TLiberar() {
      t.FcurCotacao.reset();
      t.FcurFeriado.reset();
      t.FFeriados.clear();
    }
  } liberar{*this};

  int ano = 0, mes = 0, dia = 0;
  pl::DecodeDate(Item("Compet").GetAsDate(), ano, mes, dia);
  // Competence 12/2023 gives 10/12/2023 to 09/01/2024; December needs its own branch because month
  // 13 does not exist.
  FDataIni = pl::EncodeDate(ano, mes, 10);
  FDataFin = mes == 12 ? pl::EncodeDate(ano + 1, 1, 9) : pl::EncodeDate(ano, mes + 1, 9);
  const int moeda = Item("CodigoMoeda").GetAsInteger();
  const double tr01 = Item("TR01").IsNull() ? 0.0 : Item("TR01").GetAsFloat();

  pl::TParams params;
  params.Add("pCodigoTabFeriado", pl::ftInteger).SetAsInteger(Item("CodigoTabFeriado").GetAsInteger());
  params.Add("pDataIni", pl::ftDateTime).SetAsDateTime(FDataIni);
  params.Add("pDataFin", pl::ftDateTime).SetAsDateTime(FDataFin);
  params.Add("pCodigoMoeda", pl::ftInteger).SetAsInteger(moeda);
  // The base is sought up to the day before the period, so it cannot be one of the quotations this
  // run writes.
  params.Add("pDataCotacao", pl::ftDateTime).SetAsDateTime(FDataIni - 1);
  params.Add("CodigoMoeda", pl::ftInteger).SetAsInteger(moeda);
  params.Add("DtIni", pl::ftDateTime).SetAsDateTime(FDataIni);
  params.Add("DtFim", pl::ftDateTime).SetAsDateTime(FDataFin);
  params.Add("DataCotacao", pl::ftDateTime);
  params.Add("ValorCotacao", pl::ftFloat);

  // The base: the quotation registered for the currency at the latest date
  // not after the day before the period.
  FcurCotacao = pl::ExecutarSQL("Cotacao02", params);
  // Without a base there is nothing to compound from; the return comes before the deletion, so
  // existing quotations stay.
  if (FcurCotacao->IsEmpty()) {
    MsgTree(pl::ntMsgErro, pl::Format("Não está cadastrada a cotação da moeda %d para data %s.",
                                      {pl::Variant(moeda), pl::Variant(pl::DateToStr(FDataIni - 1))}));
    return;
  }
  const double base = FcurCotacao->FieldByName("VALORCOTACAO")->AsFloat();

  FcurFeriado = pl::ExecutarSQL("Feriado05", params);
  for (FcurFeriado->First(); !FcurFeriado->Eof(); FcurFeriado->Next())
    FFeriados.insert(static_cast<int>(std::floor(FcurFeriado->FieldByName("DATAFERIADO")->AsDateTime())));

  int uteis = 0;
  for (pl::TDateTime d = FDataIni; d <= FDataFin; d += 1)
    if (VerificaDiaUtil(d)) ++uteis;
  // The root makes the compounded working days give back the full rate: 0.1 % over 20 days is
  // 1.001^(1/20) - 1, about 0.00005 a day, and the last working day reaches base × 1.001. No
  // working days gives 0, avoiding a division by zero.
  const double r = uteis == 0 ? 0.0 : std::pow(1.0 + tr01 / 100.0, 1.0 / uteis) - 1.0;

  auto del = pl::GerarDBModelClientDataSet("CotacaoDel");
  auto ins = pl::GerarDBModelClientDataSet("CotacaoIns");
  // One transaction for the deletion and the insertions: a failure leaves
  // the period's earlier quotations as they were.
  pl::TTransacao trans;
  del->Execute(params);
  double v = base;
  for (pl::TDateTime d = FDataIni; d <= FDataFin; d += 1) {
    // The step is applied before the day is written, so a working 10th already carries one day's
    // growth. The running value is not rounded, which keeps rounding errors from compounding.
    if (VerificaDiaUtil(d)) v = v + v * r;
    params.ParamByName("DataCotacao").SetAsDateTime(d);
    params.ParamByName("ValorCotacao").SetAsFloat(v);
    ins->Execute(params);
  }
  pl::AtualizarDM("TnKivDMCotacao", "", 0);
  pl::AtualizarDM("TnKivDCCotacao", "", 0);
  trans.Commit();
  MsgTree(pl::ntMsgInformacao, "Geração ITRD Operação realizada com sucesso.");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPGeracaoITRD);
