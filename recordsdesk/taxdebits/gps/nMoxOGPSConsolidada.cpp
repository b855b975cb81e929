/*
 * Uses up a company's INSS compensations against its GPS debits and records what was used and what
 * balance is left. Executar runs eight passes and then a monthly correction; a pass pairs debits
 * with compensation rows by its line in kPassos. For a pair, CalcularCompensacao prepares the
 * month's balance, computes the amount and stages it in the FLista maps, and GravarCompensacao
 * then writes what was staged, so the two must run in that order with the same key. Cursors,
 * statements and singletons are dropped after a run, while FListaCompRealizada stays and keeps an
 * exhausted compensation out of later passes.
 */
#include "recordsdesk/taxdebits/gps/nMoxOGPSConsolidada.h"

#include <algorithm>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nMoxMapsGPS.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"
#include "platform/core/Rounding.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

using namespace pl;

void LimparValorCompensacao(TValorCompensacao& v) { v = {}; }

// An empty CompensRealiz counts as not done, since CompensacaoRealizada looks for "1". The unit
// fields restart as 0 and an empty string, and MarcarRealizada replaces them with Null where there
// is no unit.
void TDadoCompRealizada::Limpar() {
  CodigoINSSComp = 0;
  CodigoEmpresa = 0;
  CodigoOutEmp = Variant(0);
  ClassifOrgan = Variant(std::string());
  CompensRealiz.clear();
}

TChaveCompDet TChaveCompDet::Create(std::int64_t ACodigoINSSComp, int ACodigoEmpresa, int ACodigoEstab,
                                    const Variant& ACodigoOutEmp, const Variant& AClassifOrgan) {
  TChaveCompDet c;
  c.CodigoINSSComp = ACodigoINSSComp;
  c.CodigoEmpresa = ACodigoEmpresa;
  c.CodigoEstab = ACodigoEstab;
  c.CodigoOutEmp = ACodigoOutEmp;
  c.ClassifOrgan = AClassifOrgan;
  return c;
}

// The unit fields and the accounting code restart as Null rather than 0 because GravarCompensacao
// turns a Null into a cleared parameter.
void TDadosCompDet::Limpar() {
  CodigoEmpresa = 0;
  CodigoINSSComp = 0;
  CodigoEstab = 0;
  ClassifOrgan = CodigoOutEmp = CodigoTabctbComp = Variant::Null();
  Ordem = 0;
  CompetComp = 0;
  TipoGPS = 0;
  ValorComp = ValorCompOrig = SaldoCompCorrig = SaldoCorrig = ValorTotal = 0;
  ChaveOrigem.clear();
  OrigemDado = 1;
}

// JaUtilizou false means the month has no row yet, which makes GravarCompensacao insert one
// instead of updating.
void TDadosCompCruzada::Limpar() {
  CodigoEmpresa = 0;
  CodigoINSSComp = 0;
  CompetComp = 0;
  ValorIndice = ValorCorrecao = SaldoInicial = ValorComp = SaldoInicialCorrig = SaldoFinal = 0;
  JaUtilizou = false;
}

// Registration and its removal are paired over the object's lifetime, so the destructor must keep
// undoing what the constructor did.
TnMoxOGPSConsolidada::TnMoxOGPSConsolidada() { RegistrarUtilitarios(this); }
TnMoxOGPSConsolidada::~TnMoxOGPSConsolidada() { DesRegistrarUtilitarios(this); }

// Any day of the month may be passed: the query looks for the quotation dated the first, so 17
// March reads the one of 1 March.
double PegarCotacaoCorrecao(TDateTime AData, int AFormaCorrecao) {
  // The index of each correction form is kept as a quotation of the
  // currency of the same code for the month; none counts as 0.
  auto c = ExecutarSQL(
      "select VALORCOTACAO from COTACAO where CODIGOMOEDA = :pCodigoMoeda and DATACOTACAO = :pData",
      VarArrayOf({AFormaCorrecao, Variant::FromDate(StartOfTheMonth(AData))}));
  if (c->IsEmpty()) return 0;
  return c->Fields(0)->AsFloat();
}

// Returns a percentage, not a factor. With ATipoGPS 1, ADataInicial in March and ACompetCorrecao
// in January, the compensation falls in April, so the result is 1 plus the indexes of February and
// March. The quotation source is a parameter, which keeps the sum independent of the database.
double SomarCorrecaoCompensacao(int ATipoGPS, int AFormaCorrecao, TDateTime ADataInicial,
                                TDateTime ACompetCorrecao,
                                const std::function<double(TDateTime, int)>& APegarCotacao) {
  // Substituto: the tax module's Selic table — the form's monthly indexes kept as quotations, summed as the
  // law sums the monthly Selic rates.
  if (AFormaCorrecao == 3 || ACompetCorrecao <= 0) return 0;
  // The compensation is made when the GPS is paid: in the month after its
  // competence, but in the competence itself for the 13th and the
  // receipts with retention.
  const bool pagaNoMesSeguinte =
      ATipoGPS == 1 || ATipoGPS == 3 || ATipoGPS == 9 || ATipoGPS == 10 || ATipoGPS == 11;
  // Both dates are brought to the first of the month, so the comparison and the loop below count
  // whole months whatever day was passed.
  const TDateTime compensacao = IncMonth(StartOfTheMonth(ADataInicial), pagaNoMesSeguinte ? 1 : 0);
  const TDateTime pagamento = StartOfTheMonth(ACompetCorrecao);
  // A compensation in the month of the payment or earlier earns no correction, not even the fixed
  // 1 %.
  if (compensacao <= pagamento) return 0;
  // The months after the payment up to the one before the compensation,
  // plus 1 % for the month of the compensation.
  double total = 1;
  for (TDateTime m = IncMonth(pagamento, 1); m < compensacao; m = IncMonth(m, 1))
    total += APegarCotacao(m, AFormaCorrecao);
  return total;
}

double TnMoxOGPSConsolidada::PegarCotacao(TDateTime AData, int AFormaCorrecao) {
  return PegarCotacaoCorrecao(AData, AFormaCorrecao);
}

// Reads the indexes through the member PegarCotacao, so both correction formulas of this class
// share one source of quotations.
double TnMoxOGPSConsolidada::PegarCorrecaoSelic(int ATipoGPS, int AFormaCorrecao, TDateTime ADataInicial,
                                                TDateTime ACompetCorrecao) {
  return SomarCorrecaoCompensacao(ATipoGPS, AFormaCorrecao, ADataInicial, ACompetCorrecao,
                                  [this](TDateTime d, int f) { return PegarCotacao(d, f); });
}

// Limits the requested amount to the corrected balance still unused and splits it into its
// corrected and original value. With AValorOrig 1000, accumulated correction 50, 300 already used
// and 900 requested, SaldoCorrig is 1050, 750 is free, ValorCorrigido becomes 750 and
// SaldoCompCorrig 1050. AcurCompINSSDet must be indexed by CodigoEmpresa;CodigoINSSComp, which
// CalcularCompensacao sets beforehand.
TValorCompensacao TnMoxOGPSConsolidada::CalcularValorCompensacaoCruzada(
    int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int, int AFormaCorrecao,
    TDateTime ACompetCorrecao, TDateTime ADataInicial, TDateTime ACompet, double AValorComp,
    double AValorOrig, double AValorCorrecaoAcumulado, TnClientDataSet& AcurCompINSSDet,
    bool ASoCompMonetaria) {
  TValorCompensacao r;
  TDateTime ate = ADataInicial;
  if (ATipoGPS == 1 || ATipoGPS == 9 || ATipoGPS == 10 || ATipoGPS == 11) ate = IncMonth(ate, 1);
  const std::int64_t n = TimeStampDiff(tsiMonth, ACompetCorrecao, ate);
  // b is the correction percentage contained in the amount. No elapsed month leaves it at 0 and
  // one month gives 1; from two on, a base of 1 or 2 for forms 1 and 2 is increased by the
  // quotations of the n - 1 months after ACompetCorrecao.
  double b = 0;
  if (n == 1)
    b = 1;
  else if (n >= 2) {
    b = AFormaCorrecao == 1 ? 1 : AFormaCorrecao == 2 ? 2 : 0;
    for (std::int64_t i = 1; i <= n - 1; ++i)
      b += PegarCotacao(TimeStampAdd(tsiMonth, i, ACompetCorrecao), AFormaCorrecao);
  }
  double usado = 0;
  // FindKey stops on the first row of the key and the index keeps the rest together, so the walk
  // can end at the first row of another compensation. Without that order, earlier uses would be
  // missed and the balance overstated.
  if (AcurCompINSSDet.FindKey({ACodigoEmpresa, Variant(static_cast<std::int64_t>(ACodigoINSSComp))})) {
    for (; !AcurCompINSSDet.Eof(); AcurCompINSSDet.Next()) {
      if (AcurCompINSSDet.FieldByName("CodigoEmpresa")->AsInteger() != ACodigoEmpresa ||
          AcurCompINSSDet.FieldByName("CodigoINSSComp")->AsLargeInt() != ACodigoINSSComp)
        break;
      // A use dated before the compensation's own competence stops the whole calculation with an
      // exception instead of being left out of the sum.
      if (AcurCompINSSDet.FieldByName("CompetComp")->AsDateTime() < ACompet)
        throw Exception("Compensação (Codigo " + std::to_string(ACodigoINSSComp) +
                        ") possuí detalhamento com período inferior a competência para correção.");
      usado += AcurCompINSSDet.FieldByName("ValorComp")->AsFloat();
    }
  }
  r.SaldoCorrig =
      AFormaCorrecao == 3 ? RoundValor(AValorOrig, 2) : RoundValor(AValorOrig + AValorCorrecaoAcumulado, 2);
  r.ValorCorrigido = AValorComp;
  // A request of 0 means the whole free balance, except in the correction run, where it has to
  // stay 0 so that nothing is consumed.
  if ((AValorComp == 0 && !ASoCompMonetaria) || AValorComp > r.SaldoCorrig - usado)
    r.ValorCorrigido = RoundValor(r.SaldoCorrig - usado, 2);
  r.SaldoCompCorrig = r.ValorCorrigido + usado;
  // Takes the correction out again: 750 with b = 5 gives 750 / 105 * 100, about 714.29. The result
  // is left unrounded here and rounded when GravarCompensacao writes it.
  r.Valor = Dividir(r.ValorCorrigido, b + 100) * 100;
  if (AFormaCorrecao == 3) r.ValorCorrigido = r.Valor;
  return r;
}


// --- the consolidated run ---------------------------------------------------

namespace {

// Compares the full calendar date and ignores only the time of day, so 1 March and 15 March count
// as different. Dates passed here have to be on the same day of the month to match.
bool MesmoMes(TDateTime a, TDateTime b) { return DateOf(a) == DateOf(b); }

std::string Classif(const MapField& m) { return m->IsNull() ? std::string() : Trim(m->AsString()); }

// Null stands for "no classification" in the staged rows, so an empty or blank text must not get
// there as a string.
Variant ClassifOuNulo(const std::string& c) { return Trim(c).empty() ? Variant::Null() : Variant(Trim(c)); }

// Which debits and compensation rows a pass takes: the debit's own GPS, the
// rows of its establishment (1), of the others (2) or of any (0), the rows'
// own GPS (-1 any), and whether the use is recorded under the debit's
// other company and classification (else the compensation's).
struct TPassoComp {
  bool debitoPossuiGPS;
  int estab;
  int compPossuiGPS;
  bool dadosDoDebito;
};
// Indexed by the pass number 1 to 8; entry 0 is a filler. Pass 3, {true, 1, 0, true}, takes debits
// with their own GPS and rows of the same establishment without one, recorded under the debit's
// unit. The order is a priority, since earlier passes consume the balances first. Pass 1 leaves
// the row filters open because ExecutarPasso matches it by company and classification instead.
constexpr TPassoComp kPassos[9] = {
    {}, {true, 0, -1, false}, {false, 2, 0, false}, {true, 1, 0, true}, {false, 1, 1, true},
    {true, 0, 0, true},       {false, 0, 1, true},  {true, 1, 1, true}, {true, 0, 1, true}};

}  // namespace

// Maps Null and 0, or Null and blank text, to the same key. This lets the entry staged by
// CalcularCompensacao be found again by GravarCompensacao, whichever form the caller's Variant
// has.
TnMoxOGPSConsolidada::TChaveDet TnMoxOGPSConsolidada::ChaveDet(const TChaveCompDet& c) {
  return {c.CodigoEmpresa, c.CodigoINSSComp, c.CodigoEstab, VarToIntDef(c.CodigoOutEmp, 0),
          c.ClassifOrgan.IsClear() ? std::string() : Trim(VarToStr(c.ClassifOrgan))};
}

// Decides the month a use is booked in. Type 9 moves to the homologation month when the period is
// of calculation type 9, or is a complementary or grouping one; the other types keep the date
// given. It depends on CarregarPeriodo having run, and yields 0 when such a period has no
// homologation date.
TDateTime TnMoxOGPSConsolidada::CarregarDataInicialOuHomologacao(TDateTime ADataInicial, int ATipoGPS) const {
  if (ATipoGPS == 9 &&
      (CodigoTipoCalc == 9 || PeriodoCalcEhComplementarOuAgrupadorDissidio(CodigoTipoCalc, TipoDctoCompl)))
    return DataHomolg;
  return ADataInicial;
}

// The fields are zeroed before the query, so a period that isn't found leaves no values of a
// previous run behind. The left join keeps periods without a PeriodoCalculoOutInf row, for which
// DataHomolg is null and becomes 0.
void TnMoxOGPSConsolidada::CarregarPeriodo() {
  TipoDctoCompl = 0;
  CodigoTipoCalc = 0;
  DataHomolg = 0;
  Compet = 0;
  auto c = ExecutarSQL(
      "Select PC.CodigoEmpresa, PC.CodigoPercalculo, PC.CodigoTipoCalc, PC.TipoDctoCompl, PCOI.DataHomolg, "
      "PC.Compet From PeriodoCalculo PC  left Join PeriodoCalculoOutInf PCOI on PCOI.CodigoEmpresa = "
      "PC.CodigoEmpresa And PCOI.CodigoPerCalculo = PC.CodigoPerCalculo Where PC.CodigoEmpresa = "
      ":pCodigoEmpresa And PC.CodigoPerCalculo = :pCodigoPerCalculo",
      VarArrayOf({CodigoEmpresa, CodigoPerCalculo}));
  if (c->IsEmpty()) return;
  TipoDctoCompl = c->FieldByName("TipoDctoCompl")->AsInteger();
  CodigoTipoCalc = c->FieldByName("CodigoTipoCalc")->AsInteger();
  const TField* h = c->FieldByName("DataHomolg");
  // Stored as the first of the month, so a homologation on 20 May books its uses under 1 May.
  DataHomolg = h->IsNull() ? TDateTime(0) : StartOfTheMonth(h->AsDateTime());
  Compet = c->FieldByName("Compet")->IsNull() ? TDateTime(0) : c->FieldByName("Compet")->AsDateTime();
}

// The first half of the union reads the table of the company named in CODIGOEMPCTB, the second the
// company's own table when that column is null, so one configuration row feeds just one half. The
// order by 1, 2 matters to PegarCodigoTabCTB, which takes the first hit.
void TnMoxOGPSConsolidada::CarregarTabelaContabil() {
  curTabelaContabil = ExecutarSQL(
      "Select T.TipoLcto, T.CodigoTabCTB, T.CodigoGrupoTabelaContabil from TABCTBCOMPENSACAO T join "
      "CfgEmpresaMox C  on C.CODIGOEMPCTB = T.codigoEmpresa  and C.CodigoGrupoTabelaContabil = "
      "T.CodigoGrupoTabelaContabil where C.codigoEmpresa = :CodigoEmpresa  union Select T.TipoLcto, "
      "T.CodigoTabCTB, T.CodigoGrupoTabelaContabil from TABCTBCOMPENSACAO T join CfgEmpresaMox C  on "
      "C.codigoEmpresa = T.codigoEmpresa  and C.CodigoGrupoTabelaContabil = T.CodigoGrupoTabelaContabil "
      "where C.codigoEmpresa = :CodigoEmpresa  and C.CODIGOEMPCTB is null order by 1, 2",
      Variant(CodigoEmpresa));
}

// Returns the lowest code of the entry type, thanks to the query's order. 0 means there is no
// code, be it that the table isn't loaded or that it has no such type, and callers then leave the
// column null.
int TnMoxOGPSConsolidada::PegarCodigoTabCTB(int ATipoLcto) {
  if (!curTabelaContabil) return 0;
  TnClientDataSet& t = *curTabelaContabil;
  for (t.First(); !t.Eof(); t.Next())
    if (t.Fields(0)->AsInteger() == ATipoLcto) return t.Fields(1)->AsInteger();
  return 0;
}

// Creates the statements that GravarCompensacao fills by parameter position. A change to the
// parameter order of one of these named queries has to be mirrored there.
void TnMoxOGPSConsolidada::PrepararSQL() {
  TnDMConexao* con = nDMConexao();
  SQLUpdateINSSComp = std::make_unique<TnDMClientDataSet>("INSSCompUpd", con);
  SQLInsertCompDet = std::make_unique<TnDMClientDataSet>("insINSSCompDet", con);
  SQLUpdateDebitoGPS = std::make_unique<TnDMClientDataSet>("MoxUpdDebitoGPS", con);
  SQLUpdateFormaDebitoGPS = std::make_unique<TnDMClientDataSet>("MoxUpdFormaDebitoGPS", con);
  SQLInsertCompCruzada = std::make_unique<TnDMClientDataSet>("INSSCompCruzadaInsert", con);
  SQLUpdateCompCruzada = std::make_unique<TnDMClientDataSet>("INSSCompCruzadaUpd", con);
}

// Ends a pass by dropping cursors, statements and the cached singletons, so the next one queries
// and prepares afresh. The FLista maps are left alone on purpose of the flow: the marks in
// FListaCompRealizada have to reach the later passes.
void TnMoxOGPSConsolidada::LiberarPasso() {
  for (auto* c : {&curDebitoGPS, &curINSSCOMP, &CurINSSCompCruzada, &curCompINSSDet, &curCompINSSDetCorrMensal,
                  &curTabelaContabil})
    c->reset();
  for (auto* q : {&SQLUpdateINSSComp, &SQLInsertCompDet, &SQLUpdateDebitoGPS, &SQLUpdateFormaDebitoGPS,
                  &SQLInsertCompCruzada, &SQLUpdateCompCruzada})
    q->reset();
  TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
  TnDadosOutraEmpresaSingleton::ReleaseInstance();
  TnDadosOrganogramaSingleton::ReleaseInstance();
  TnDadosGPSSingleton::ReleaseInstance();
  TnDadosCfgEstabMoxSingleton::ReleaseInstance();
}

// Answers in order of precedence: an other company with its own GPS settles it, and otherwise the
// table code decides, of the establishment for AQuebra 1 and of the organisational unit for 2 and
// 3. Other values of AQuebra give false. The singletons keep the unit set here after the call.
bool TnMoxOGPSConsolidada::UnidadePossuiGPS(int AQuebra, int ACodigoOutEmp, int ACodigoEstab,
                                            const std::string& AClassifOrgan) {
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  if (outEmp->CodigoEmpresa() != CodigoEmpresa) outEmp->SetCodigoEmpresa(CodigoEmpresa);
  if (outEmp->CodigoOutEmp() != ACodigoOutEmp) outEmp->SetCodigoOutEmp(ACodigoOutEmp);
  if (ACodigoOutEmp > 0 && outEmp->PossuiGPS) return true;
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  org->SetCodigoEmpresa(CodigoEmpresa);
  org->SetCodigoEstab(ACodigoEstab);
  org->SetClassifOrgan(Trim(AClassifOrgan));
  // A unit with Central() equal to 2 is judged by the unit it names in ClassifOrganCentr. Both
  // values are read before the classification is switched, while the singleton still stands on the
  // original unit.
  if (org->Central() == 2) {
    const std::string central = org->ClassifOrganCentr();
    const std::string atividade = org->AtividadeSimplesCentr();
    org->SetClassifOrgan(central);
    org->AtividadeSimples = atividade;
  }
  auto* estab = TnDadosCfgEstabMoxSingleton::GetInstance();
  estab->SetCodigoEmpresa(CodigoEmpresa);
  estab->SetCodigoEstab(ACodigoEstab);
  if (AQuebra == 1) return estab->CodigoTabGPS() > 0;
  if (AQuebra == 2 || AQuebra == 3) return org->CodigoTabGPS() > 0;
  return false;
}

bool TnMoxOGPSConsolidada::DebitoPossuiGPS(int AQuebra) {
  auto& d = curDebitoGPS->Map<TMapDebitoGPS>();
  return UnidadePossuiGPS(AQuebra, d.CodigoOutEmp->AsInteger(), d.CodigoEstab->AsInteger(),
                          Classif(d.ClassifOrgan));
}

// The company and classification come from the compensation but the establishment from the current
// debit, so curDebitoGPS must be open and standing on a row.
bool TnMoxOGPSConsolidada::CompensacaoPossuiGPS(int AQuebra, TnClientDataSet& ACompensacao) {
  auto& c = ACompensacao.Map<TMapCompGPS>();
  auto& d = curDebitoGPS->Map<TMapDebitoGPS>();
  return UnidadePossuiGPS(AQuebra, c.CodigoOutEmp->AsInteger(), d.CodigoEstab->AsInteger(),
                          Classif(c.ClassifOrgan));
}

bool TnMoxOGPSConsolidada::CompensacaoRealizada(std::int64_t ACodigoINSSComp, int ACodigoEmpresa) const {
  auto it = FListaCompRealizada.find({ACodigoINSSComp, ACodigoEmpresa});
  return it != FListaCompRealizada.end() && it->second.CompensRealiz == "1";
}

// The first mark wins; later calls for the same compensation and company change nothing, even with
// another unit. The unit is stored but isn't part of the key, so the mark holds for the
// compensation in all units.
void TnMoxOGPSConsolidada::MarcarRealizada(std::int64_t ACodigoINSSComp, int ACodigoEmpresa, int ACodigoOutEmp,
                                           const std::string& AClassifOrgan) {
  if (CompensacaoRealizada(ACodigoINSSComp, ACodigoEmpresa)) return;
  TDadoCompRealizada r;
  r.Limpar();
  r.CodigoINSSComp = ACodigoINSSComp;
  r.CodigoEmpresa = ACodigoEmpresa;
  r.CodigoOutEmp = ACodigoOutEmp > 0 ? Variant(ACodigoOutEmp) : Variant::Null();
  r.ClassifOrgan = ClassifOuNulo(AClassifOrgan);
  r.CompensRealiz = "1";
  FListaCompRealizada[{ACodigoINSSComp, ACodigoEmpresa}] = r;
}

// Builds the month's balance row, which CalcularCompensacao completes. Without a row for the
// previous month, 1000 at 3 % gives a corrected balance of 1030 and a correction of 30. If 206 of
// it is used, that is 200 in original value and the month ends at 824; next month at 4 % starts
// from 800, corrects to 832 and adds 832 - 824 = 8, for an accumulated 38.
void TnMoxOGPSConsolidada::PrepararCompCruzada(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                                               TnClientDataSet& ACompensacao) {
  if (CompensacaoRealizada(ACodigoINSSComp, ACodigoEmpresa)) return;
  FListaCompCruzada.clear();
  auto& comp = ACompensacao.Map<TMapCompGPS>();
  const int forma = comp.FormaCorrecao->AsInteger();
  const TDateTime c = DateOf(CarregarDataInicialOuHomologacao(DataInicial, ATipoGPS));
  const double p = PegarCorrecaoSelic(ATipoGPS, forma, DataInicial,
                                      comp.CompetCorrecao->IsNull() ? TDateTime(0) : comp.CompetCorrecao->AsDateTime());
  // First day of the month before the booking month: the row with this date is the one whose
  // balance is carried on.
  const TDateTime m = StartOfTheMonth(IncMonth(c, -1));

  TDadosCompCruzada r;
  r.CodigoEmpresa = ACodigoEmpresa;
  r.CodigoINSSComp = ACodigoINSSComp;
  r.CompetComp = c;
  bool anterior = false, doMes = false;
  double saldoFinalAnterior = 0, correcoes = 0;
  if (CurINSSCompCruzada) {
    TnClientDataSet& cur = *CurINSSCompCruzada;
    auto& mc = cur.Map<TMapCompCruzada>();
    for (cur.First(); !cur.Eof(); cur.Next()) {
      if (mc.CodigoEmpresa->AsInteger() != ACodigoEmpresa || mc.CodigoINSSComp->AsLargeInt() != ACodigoINSSComp)
        continue;
      const TDateTime mes = DateOf(mc.CompetComp->AsDateTime());
      // Has to come before the skip below: the row of the booking month is later than m, and if it
      // were passed over first, JaUtilizou would stay false and GravarCompensacao would insert a
      // second row for the month.
      if (MesmoMes(mes, c)) doMes = true;
      if (mes > m) continue;
      correcoes += mc.ValorCorrecao->AsFloat();
      if (MesmoMes(mes, m)) {
        anterior = true;
        // Carries the balance on in original value, without correction, because the percentage
        // applied below already covers the whole time since ACompetCorrecao.
        r.SaldoInicial = mc.SaldoInicial->AsFloat() - mc.ValorComp->AsFloat();
        saldoFinalAnterior = mc.SaldoFinal->AsFloat();
      }
    }
  }
  if (!anterior) {
    r.SaldoInicial = comp.ValorOrig->AsFloat();
    // Form 4 continues from the balance left by the last recorded use, when there is one.
    // CalcularCompensacao reloads curCompINSSDet just before this call, so the last row is
    // current.
    if (forma == 4 && curCompINSSDet && !curCompINSSDet->IsEmpty()) {
      curCompINSSDet->Last();
      r.SaldoInicial = curCompINSSDet->FieldByName("ValorTotal")->AsFloat();
    }
  }
  r.SaldoInicialCorrig = RoundValor(r.SaldoInicial * (p / 100 + 1), 2);
  // With a previous month, only the growth since its final balance is this month's correction;
  // otherwise the full percentage is new.
  r.ValorCorrecao = anterior ? RoundValor(r.SaldoInicialCorrig - saldoFinalAnterior, 2)
                             : RoundValor(r.SaldoInicial * p / 100, 2);
  r.ValorCorrecaoAcumulado = correcoes + r.ValorCorrecao;
  // Provisional values for a month without use; CalcularCompensacao overwrites both when it stages
  // one.
  r.SaldoFinal = r.SaldoInicialCorrig;
  r.ValorIndice = p;
  r.ValorComp = 0;
  const int tabela = PegarCodigoTabCTB(3);
  r.CodigoTabCTB = tabela > 0 ? Variant(tabela) : Variant::Null();
  r.JaUtilizou = doMes;
  // The list was emptied above, so it holds a single compensation at a time and GravarCompensacao
  // must run before the next one is prepared.
  FListaCompCruzada.emplace(TChaveCruzada{ACodigoINSSComp, ACodigoEmpresa, c}, r);
}

// Works out how much of one compensation can pay the debit's remainder, stages the use and returns
// the corrected amount, or 0 when nothing is taken. It writes nothing itself. AEstabComp goes into
// the origin key only, while the use is booked under AEstabDebito.
double TnMoxOGPSConsolidada::CalcularCompensacao(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                                                 int AEstabComp, int AEstabDebito, int ACodigoOutEmp,
                                                 const std::string& AClassifOrgan, TDateTime ADataInicial,
                                                 int ACodigoImposto, int AVariacaoImposto, double ARestante,
                                                 double APercCompens, bool ASoCompMonetaria,
                                                 TnClientDataSet& ACompensacao) {
  const TDateTime c = DateOf(CarregarDataInicialOuHomologacao(DataInicial, ATipoGPS));
  if (!EmpresaConfigParaCompCruzada(ACodigoEmpresa, c)) return 0;
  auto& comp = ACompensacao.Map<TMapCompGPS>();

  // Type 1 makes the date helper return DataInicial unchanged, so the earlier uses are looked up
  // by the period's start even when the booking month is the homologation's.
  const Variant chaveDet = VarArrayOf({ACodigoEmpresa, Variant(ACodigoINSSComp),
                                       Variant::FromDate(DateOf(CarregarDataInicialOuHomologacao(DataInicial, 1)))});
  if (curCompINSSDet)
    RefreshSQL(*curCompINSSDet, chaveDet);
  else
    curCompINSSDet = ExecutarSQL("INSSCompDet03", chaveDet);
  if (curCompINSSDet->GetIndexFieldNames() != "CodigoEmpresa;CodigoINSSComp")
    curCompINSSDet->SetIndexFieldNames("CodigoEmpresa;CodigoINSSComp");
  PrepararCompCruzada(ATipoGPS, ACodigoEmpresa, ACodigoINSSComp, ACompensacao);

  // The percentage limits how much of the remainder may be paid, and min keeps a percentage above
  // 100 from exceeding it: 500 at 30 % allows 150, at 120 % still 500.
  const double limite = RoundValor(std::min(ARestante * APercCompens / 100, ARestante), 2);
  auto cruz = FListaCompCruzada.find({ACodigoINSSComp, ACodigoEmpresa, c});
  const bool temCruz = cruz != FListaCompCruzada.end();
  // The correction run passes a remainder of 0, which makes limite 0, so this flag is what lets it
  // through. It needs an index above 0, as there is no correction to book otherwise.
  const bool monetaria = ASoCompMonetaria && temCruz && cruz->second.ValorIndice > 0;

  TValorCompensacao v;
  if (limite > 0 || monetaria) {
    TnClientDataSet& det = *curCompINSSDet;
    bool esgotada = false;
    if (!det.IsEmpty()) {
      det.Last();
      // Nothing is left when the last use already brought the consumed total up to the corrected
      // balance.
      esgotada = det.FieldByName("SaldoCorrig")->AsFloat() - det.FieldByName("SaldoCompCorrig")->AsFloat() <= 0;
    }
    if (!esgotada && !CompensacaoRealizada(ACodigoINSSComp, ACodigoEmpresa) && temCruz)
      v = CalcularValorCompensacaoCruzada(
          ATipoGPS, ACodigoEmpresa, ACodigoINSSComp, AEstabComp, comp.FormaCorrecao->AsInteger(),
          comp.CompetCorrecao->IsNull() ? TDateTime(0) : comp.CompetCorrecao->AsDateTime(), ADataInicial,
          comp.Compet->AsDateTime(), limite, comp.ValorOrig->AsFloat(), cruz->second.ValorCorrecaoAcumulado,
          det, ASoCompMonetaria);
  }

  if (v.ValorCorrigido > 0 || monetaria) {
    TDadosCompDet d;
    d.CodigoEmpresa = ACodigoEmpresa;
    d.CodigoINSSComp = ACodigoINSSComp;
    d.CodigoEstab = AEstabDebito;
    d.CodigoOutEmp = ACodigoOutEmp > 0 ? Variant(ACodigoOutEmp) : Variant::Null();
    d.ClassifOrgan = ClassifOuNulo(AClassifOrgan);
    // The next number is taken from the table, so the previous use of the same compensation must
    // already be written or the number would repeat.
    d.Ordem = static_cast<int>(nDMSQLDataSet().PegarProximoCodigo(
        "INSSCOMPDET", "ORDEM",
        "CODIGOEMPRESA = " + IntToStr(ACodigoEmpresa) + " AND CodigoINSSComp = " + IntToStr(ACodigoINSSComp)));
    d.CompetComp = c;
    // Types 3 and 4 are recorded alike, as 3; the origin key below keeps the real type.
    d.TipoGPS = ATipoGPS == 3 || ATipoGPS == 4 ? 3 : ATipoGPS;
    d.ValorComp = v.ValorCorrigido;
    d.ValorCompOrig = v.Valor;
    d.SaldoCompCorrig = v.SaldoCompCorrig;
    d.SaldoCorrig = v.SaldoCorrig;
    d.ValorTotal = RoundValor(v.SaldoCorrig - v.SaldoCompCorrig, 2);
    d.OrigemDado = 1;
    const int tabMonetaria = PegarCodigoTabCTB(3);
    const int tabComp = PegarCodigoTabCTB(1);
    // The correction run prefers the code of entry type 3 and falls back to type 1, which a normal
    // use takes directly.
    if (ASoCompMonetaria && tabMonetaria >= 1)
      d.CodigoTabctbComp = tabMonetaria;
    else if (tabComp > 0)
      d.CodigoTabctbComp = tabComp;
    // Joins company, compensation's establishment, booking date, type, tax and variation. The
    // correction run of company 5, establishment 2 and type 1 gives 5|2|01/03/2024|1|0|0 for March
    // 2024.
    d.ChaveOrigem = IntToStr(ACodigoEmpresa) + "|" + IntToStr(AEstabComp) + "|" + FormatDateTime("dd/mm/yyyy", c) +
                    "|" + IntToStr(ATipoGPS) + "|" + IntToStr(ACodigoImposto) + "|" + IntToStr(AVariacaoImposto);
    if (temCruz) {
      // The month row takes the original value, not the corrected one, since next month's opening
      // balance subtracts it from an uncorrected amount.
      cruz->second.ValorComp = d.ValorCompOrig;
      cruz->second.SaldoFinal = d.ValorTotal;
    }
    FListaCompDet[ChaveDet(TChaveCompDet::Create(ACodigoINSSComp, ACodigoEmpresa, AEstabDebito, d.CodigoOutEmp,
                                                 d.ClassifOrgan))] = d;
    // A balance used up to the last cent closes the compensation for later debits and passes. The
    // correction run never closes one.
    if (d.ValorTotal <= 0 && !ASoCompMonetaria)
      MarcarRealizada(ACodigoINSSComp, ACodigoEmpresa, ACodigoOutEmp, AClassifOrgan);
    return v.ValorCorrigido;
  }
  // There was something to pay but the result has no balance, as happens for an exhausted
  // compensation, or the free balance is negative: both close it too.
  if (!ASoCompMonetaria && ((limite > 0 && RoundValor(v.SaldoCorrig, 2) <= 0) || v.ValorCorrigido < 0))
    MarcarRealizada(ACodigoINSSComp, ACodigoEmpresa, ACodigoOutEmp, AClassifOrgan);
  return 0;
}

// Writes what CalcularCompensacao staged for this key: the month row, the use, the done flag and
// the debit. A value of 0 outside the correction run writes nothing. AChaveDet must be built from
// the same establishment, company and classification as the staged entry, or the use isn't found
// and its row is skipped.
void TnMoxOGPSConsolidada::GravarCompensacao(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                                             const TChaveCompDet& AChaveDet, double AValor, bool ASoCompMonetaria,
                                             int AChaveDebitoGPS) {
  const TDateTime c = DateOf(CarregarDataInicialOuHomologacao(DataInicial, ATipoGPS));
  if (!EmpresaConfigParaCompCruzada(ACodigoEmpresa, c) || !(AValor > 0 || ASoCompMonetaria)) return;
  // The use, its month and the debit it paid go together or not at all.
  TTransacao transacao;
  auto cruz = FListaCompCruzada.find({ACodigoINSSComp, ACodigoEmpresa, c});
  if (cruz != FListaCompCruzada.end()) {
    TDadosCompCruzada& r = cruz->second;
    // An existing month row gets just its final balance and used value; the opening balance, index
    // and correction stay as first inserted.
    if (r.JaUtilizou) {
      TParams& p = SQLUpdateCompCruzada->Params();
      p[0].SetAsFloat(RoundValor(r.SaldoFinal, 2));
      p[1].SetAsFloat(RoundValor(r.ValorComp, 2));
      p[2].SetAsInteger(r.CodigoEmpresa);
      p[3].SetAsLargeInt(r.CodigoINSSComp);
      p[4].SetValue(Variant::FromDate(r.CompetComp));
      SQLUpdateCompCruzada->Execute();
    } else {
      TParams& p = SQLInsertCompCruzada->Params();
      p[0].SetAsInteger(r.CodigoEmpresa);
      p[1].SetAsLargeInt(r.CodigoINSSComp);
      p[2].SetValue(Variant::FromDate(r.CompetComp));
      if (r.CodigoTabCTB.IsClear())
        p[3].Clear();
      else
        p[3].SetAsInteger(VarToIntDef(r.CodigoTabCTB, 0));
      p[4].SetAsFloat(r.ValorIndice);
      p[5].SetAsFloat(RoundValor(r.ValorCorrecao, 2));
      p[6].SetAsFloat(RoundValor(r.SaldoInicial, 2));
      p[7].SetAsFloat(RoundValor(r.ValorComp, 2));
      p[8].SetAsFloat(RoundValor(r.SaldoInicialCorrig, 2));
      p[9].SetAsFloat(RoundValor(r.SaldoFinal, 2));
      SQLInsertCompCruzada->Execute();
      // A second use in the month updates the row just written.
      r.JaUtilizou = true;
    }
  }
  auto det = FListaCompDet.find(ChaveDet(AChaveDet));
  if (det != FListaCompDet.end()) {
    const TDadosCompDet& d = det->second;
    TParams& p = SQLInsertCompDet->Params();
    p[0].SetAsInteger(d.CodigoEmpresa);
    p[1].SetAsLargeInt(d.CodigoINSSComp);
    p[2].SetAsInteger(d.CodigoEstab);
    // Missing units and codes go in as cleared parameters instead of 0 or an empty string, here
    // and for the two fields below.
    if (d.ClassifOrgan.IsClear() || Trim(VarToStr(d.ClassifOrgan)).empty())
      p[3].Clear();
    else
      p[3].SetAsString(VarToStr(d.ClassifOrgan));
    if (d.CodigoOutEmp.IsClear())
      p[4].Clear();
    else
      p[4].SetAsInteger(VarToIntDef(d.CodigoOutEmp, 0));
    if (d.CodigoTabctbComp.IsClear())
      p[5].Clear();
    else
      p[5].SetAsInteger(VarToIntDef(d.CodigoTabctbComp, 0));
    p[6].SetAsInteger(d.Ordem);
    p[7].SetValue(Variant::FromDate(d.CompetComp));
    p[8].SetAsInteger(d.TipoGPS);
    p[9].SetAsFloat(RoundValor(d.ValorComp, 2));
    p[10].SetAsFloat(RoundValor(d.ValorCompOrig, 2));
    p[11].SetAsFloat(RoundValor(d.SaldoCompCorrig, 2));
    p[12].SetAsFloat(RoundValor(d.SaldoCorrig, 2));
    p[13].SetAsFloat(RoundValor(d.ValorTotal, 2));
    p[14].SetAsString(d.ChaveOrigem);
    p[15].SetAsInteger(d.OrigemDado);
    SQLInsertCompDet->Execute();
    // Written once: a later pass of the same unit stages a new use.
    FListaCompDet.erase(det);
  }
  // Runs whenever the compensation is marked done, including marks set in an earlier pass;
  // repeating it writes the same flag.
  auto real = FListaCompRealizada.find({ACodigoINSSComp, ACodigoEmpresa});
  if (real != FListaCompRealizada.end()) {
    TParams& p = SQLUpdateINSSComp->Params();
    p[0].SetAsInteger(StrToIntDef(real->second.CompensRealiz, 0));
    p[1].SetAsInteger(ACodigoEmpresa);
    p[2].SetAsLargeInt(ACodigoINSSComp);
    SQLUpdateINSSComp->Execute();
  }
  // The correction run passes key 0 and so leaves the debits untouched.
  if (AChaveDebitoGPS > 0 && AValor > 0) {
    TParams& u = SQLUpdateDebitoGPS->Params();
    u[0].SetAsFloat(RoundValor(AValor, 2));
    u[1].SetAsInteger(ACodigoEmpresa);
    u[2].SetAsInteger(AChaveDebitoGPS);
    SQLUpdateDebitoGPS->Execute();
    TParams& f = SQLUpdateFormaDebitoGPS->Params();
    f[0].SetAsFloat(PegarValorMinimoRecolhimento(DataFinal));
    f[1].SetAsInteger(ACodigoEmpresa);
    f[2].SetAsInteger(AChaveDebitoGPS);
    // Executed after the debit's value was changed, within the same transaction, with the minimum
    // amount to be collected as of DataFinal.
    SQLUpdateFormaDebitoGPS->Execute();
  }
  transacao.Commit();
}

// Goes through the debits of the period and, for each one the pass accepts, through the
// compensation rows until the debit is paid or the rows end. APasso must be 1 to 8.
void TnMoxOGPSConsolidada::ExecutarPasso(int APasso) {
  struct TFim {
    TnMoxOGPSConsolidada* o;
    ~TFim() { o->LiberarPasso(); }
  } fim{this};
  // The guard above is declared first and so is destroyed last, which releases the cursors on a
  // normal end and on an exception alike, after the other locals are gone.
  const TPassoComp& passo = kPassos[APasso];
  CarregarPeriodo();
  // The query takes the end date before the start date. It runs anew in each pass, so the debits
  // are read after the earlier passes have updated them.
  curDebitoGPS = ExecutarSQL("MoxDebitoGPS", VarArrayOf({CodigoEmpresa, Variant::FromDate(DateOf(DataFinal)),
                                                         Variant::FromDate(DateOf(DataInicial))}));
  CarregarTabelaContabil();
  PrepararSQL();

  TnClientDataSet& d = *curDebitoGPS;
  auto& md = d.Map<TMapDebitoGPS>();
  for (d.First(); !d.Eof(); d.Next()) {
    const int tipo = md.TipoGPS->AsInteger();
    const int estabDebito = md.CodigoEstab->AsInteger();
    const TDateTime ref = CarregarDataInicialOuHomologacao(DataInicial, tipo);
    auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
    cfg->SetCodigoEmpresa(CodigoEmpresa);
    // The configuration is set to the debit's booking date before QuebraGPS is read, as that date
    // can differ from one debit to the next.
    cfg->SetData(ref);
    const int quebra = cfg->QuebraGPS();
    if (DebitoPossuiGPS(quebra) != passo.debitoPossuiGPS) continue;
    // Pass 1 matches by unit, which is defined here for the splits 1, 2 and 3 alone.
    if (APasso == 1 && quebra != 1 && quebra != 2 && quebra != 3) continue;
    double resto = md.ValorDebito->AsFloat();
    if (!(resto > 0)) continue;
    const int outEmpDebito = md.CodigoOutEmp->AsInteger();
    const std::string classifDebito = Classif(md.ClassifOrgan);
    const int chaveDebito = md.ChaveDebitoGPS->AsInteger();
    const int imposto = md.CodigoImposto->AsInteger();
    const int variacao = md.VariacaoImposto->AsInteger();

    // With a grouping period set, the compensations are read for DataInicial even if the debit is
    // booked in the homologation month.
    const TDateTime refCur = DateOf(cfg->CompetPerAgrupador != 0 ? DataInicial : ref);
    const Variant chave = VarArrayOf({CodigoEmpresa, Variant::FromDate(refCur)});
    // Queried again for each debit, so the rows written while paying the previous one can be taken
    // into account.
    CurINSSCompCruzada = ExecutarSQL("INSSCompCruzada", chave);
    curINSSCOMP = ExecutarSQL("INSSComp10", chave);
    TnClientDataSet& c = *curINSSCOMP;
    auto& mc = c.Map<TMapCompGPS>();
    if (APasso == 1)
      c.SetIndexFieldNames(quebra == 1 ? "CodigoEmpresa;CodigoOutEmp" : "CodigoEmpresa;ClassifOrgan;CodigoOutEmp");
    else
      c.SetIndexFieldNames("CodigoEmpresa;CodigoEstab");

    // The rows of the seek key, in the index's order.
    for (c.First(); !c.Eof() && resto > 0; c.Next()) {
      if (mc.CodigoEmpresa->AsInteger() != CodigoEmpresa) continue;
      const int estabComp = mc.CodigoEstab->AsInteger();
      const int outEmpComp = mc.CodigoOutEmp->AsInteger();
      const std::string classifComp = Classif(mc.ClassifOrgan);
      if (APasso == 1) {
        // Pass 1 pairs a debit with rows of the same other company and, unless the split is by
        // establishment (1), of the same classification.
        if (outEmpComp != outEmpDebito) continue;
        if (quebra != 1 && classifComp != classifDebito) continue;
      } else {
        if (passo.estab == 1 && estabComp != estabDebito) continue;
        if (passo.estab == 2 && estabComp == estabDebito) continue;
        // -1 takes rows with or without their own GPS and skips the lookup.
        if (passo.compPossuiGPS >= 0 && CompensacaoPossuiGPS(quebra, c) != (passo.compPossuiGPS == 1)) continue;
      }
      // The same unit goes to the calculation and to the recording key below, which is what makes
      // the staged use findable.
      const int outEmp = passo.dadosDoDebito ? outEmpDebito : outEmpComp;
      const std::string classif = passo.dadosDoDebito ? classifDebito : classifComp;
      const std::int64_t codigo = mc.CodigoINSSComp->AsLargeInt();
      const double v = CalcularCompensacao(tipo, CodigoEmpresa, codigo, estabComp, estabDebito, outEmp, classif,
                                           DataInicial, imposto, variacao, resto, mc.PercCompens->AsFloat(), false,
                                           c);
      // Must follow the calculation at once: the next row's calculation clears the month's balance
      // list and reads the uses and their next number from the database.
      GravarCompensacao(tipo, CodigoEmpresa, codigo,
                        TChaveCompDet::Create(codigo, CodigoEmpresa, estabDebito,
                                              outEmp > 0 ? Variant(outEmp) : Variant::Null(), ClassifOuNulo(classif)),
                        v, false, chaveDebito);
      // A debit of 500 with a row at 30 % pays 150 and goes on with 350, so the next row at 30 %
      // may pay up to 105. Rounding each step keeps a tiny floating-point rest from holding the
      // loop open.
      if (v > 0) resto = RoundValor(resto - v, 2);
    }
  }
}

// Books the month's correction without using any balance: the remainder is 0 and the monetary flag
// is set, so a recorded row has value 0 and carries the corrected balance. With an index of 0 no
// use is staged, yet the month row is still written.
void TnMoxOGPSConsolidada::ExecutarCorrecaoMensal() {
  struct TFim {
    TnMoxOGPSConsolidada* o;
    ~TFim() { o->LiberarPasso(); }
  } fim{this};
  CarregarPeriodo();
  const bool com9 = BitLigado(TipoGPS, 9);
  // A run that includes type 9 is booked as type 9 and can move to the homologation month; any
  // other is booked as type 1 at DataInicial.
  const int tipo = com9 ? 9 : 1;
  const TDateTime ref = DateOf(com9 ? CarregarDataInicialOuHomologacao(DataInicial, 9) : DataInicial);
  const TDateTime refTipo = DateOf(CarregarDataInicialOuHomologacao(DataInicial, tipo));
  CurINSSCompCruzada = ExecutarSQL("INSSCompCruzada", VarArrayOf({CodigoEmpresa, Variant::FromDate(ref)}));
  CarregarTabelaContabil();
  PrepararSQL();
  curCompINSSDetCorrMensal =
      ExecutarSQL("INSSCompCorrecaoMonetariaMensal", VarArrayOf({CodigoEmpresa, Variant::FromDate(refTipo)}));
  TnClientDataSet& c = *curCompINSSDetCorrMensal;
  auto& mc = c.Map<TMapCompGPS>();
  for (c.First(); !c.Eof(); c.Next()) {
    const std::int64_t codigo = mc.CodigoINSSComp->AsLargeInt();
    const int estab = mc.CodigoEstab->AsInteger();
    const int outEmp = mc.CodigoOutEmp->AsInteger();
    const std::string classif = Classif(mc.ClassifOrgan);
    // One establishment serves as both the compensation's and the debit's, since no debit is
    // involved.
    const double v = CalcularCompensacao(tipo, CodigoEmpresa, codigo, estab, estab, outEmp, classif, DataInicial,
                                         0, 0, 0, mc.PercCompens->AsFloat(), true, c);
    GravarCompensacao(tipo, CodigoEmpresa, codigo,
                      TChaveCompDet::Create(codigo, CodigoEmpresa, estab,
                                            outEmp > 0 ? Variant(outEmp) : Variant::Null(), ClassifOuNulo(classif)),
                      v, true, 0);
  }
}

// The passes run in ascending order because each leaves less balance to the next. The correction
// comes last, when their uses are already in the database for its queries to read.
void TnMoxOGPSConsolidada::Executar() {
  for (int passo = 1; passo <= 8; ++passo) ExecutarPasso(passo);
  ExecutarCorrecaoMensal();
}
