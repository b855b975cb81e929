// Employer INSS of a tax record: the employer part, directors and
// self-employed, financial-institution additional, RAT and its increases, FAP,
// other entities and the agreements, from the GPS table of the record; the
// summary kept for the pass with processes; the FPAS code of a termination.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

using container_busca::Localizar;

// Columns of the GPS cursor.
enum : int {
  // Positions in the cursor's select list, so a change in the query's column order has to be made
  // here too. Positions 0 and 1, the company and the table code, are read by plain number further
  // down.
  gpsTipoConv = 2,
  gpsPercParteEmp = 3,
  gpsPercEntFinanc = 4,
  gpsPercParteSAT = 5,
  gpsPercParteTerc = 6,
  gpsPercDirAuton = 7,
  gpsCodigoFPAS = 9,
  gpsPercDevido = 10,
  gpsPercAcrescFAP = 11,
  gpsDataInicial = 12,
  gpsPercRATComProc = 13,
  gpsPercFAPComProc = 14,
  gpsPercTerComProc = 15,
  gpsProcessoRAT = 16,
  gpsProcessoFAP = 17,
  gpsProcessoTer = 18,
  gpsTipoEnquad = 19,
  gpsAtivComComitante = 20,
  gpsTerceiros = 21,
};

// Process scopes of the employer INSS.
enum : int { adCPP = 1, adRAT = 2, adAcrescimoRAT = 3, adAcrescimoFAP = 4, adOutrasEntidades = 5 };

// Columns of the other companies of the company.
enum : int { outEmpCodigo = 1, outEmpTipo = 2, outEmpTipoObra = 3, outEmpPossuiGPS = 4, outEmpPorte = 5 };


// Cuts to cents instead of rounding, so 10.019 becomes 10.01. The cut comes after base and rate
// are multiplied; cutting the factors first would lose more.
double Trunca(double v) { return pl::TruncateValor(v, 2); }

// Tests the row the cursor stands on and moves nothing. A true result says that there is a current
// row, not that it belongs to a given company, so the positioning has to come first.
bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

double Real(const pl::TnClientDataSet& ds, int coluna) {
  const pl::TField* f = ds.Fields(coluna);
  return f->IsNull() ? 0 : f->AsFloat();
}

// Reads the employee's current row through text, so the column may hold a number or padded
// characters. A missing row or column, a null and a text that is no number give 0, and a caller
// cannot tell these from a stored 0.
int CampoFuncionario(const TCalculoContainer& c, const char* nome) {
  const pl::TnClientDataSet* f = c.FcurFuncionario.get();
  if (!TemLinha(f)) return 0;
  const pl::TField* campo = f->FindField(nome);
  if (campo == nullptr || campo->IsNull()) return 0;
  return pl::StrToIntDef(pl::Trim(campo->AsString()), 0);
}

std::string Texto(const pl::TnClientDataSet& ds, int coluna) {
  const pl::TField* f = ds.Fields(coluna);
  return f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

// The item of the tax-record list of that name; the list names its items
// after the columns of IMPOSTOCALCULO.
pl::TParam* Item(pl::TParams& p, const char* nome) { return p.FindParam(nome); }

double ValorItem(pl::TParams& p, const char* nome) {
  pl::TParam* i = Item(p, nome);
  return i == nullptr || i->IsNull() ? 0 : i->AsFloat();
}

// A name that the list lacks is ignored without an error, so a misspelt item name shows up just as
// a value that is not recorded.
void SetarItem(pl::TParams& p, const char* nome, double valor) {
  if (pl::TParam* i = Item(p, nome)) i->SetAsFloat(valor);
}

// The other-entity part of one FPAS rate row: the entities the GPS row pays
// (bits of TERCEIROS), in column order, up to a missing rate.
double SomaTerceiros(const pl::TnClientDataSet& fpas, double base, int terceiros) {
  static const int kBits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};
  double soma = 0;
  for (int i = 0; i < 13; ++i) {
    const int n = kBits[i];
    // The bit at position i goes with column 4 + i: a value of 5 (1 + 4) takes columns 4 and 6.
    // The bit is tested before the rate is read, so a null in a column that is not selected does
    // not end the sum.
    if ((n & terceiros) != n) continue;
    const pl::TField* f = fpas.Fields(4 + i);
    if (f->IsNull()) break;
    soma += base * f->AsFloat() / 100;
  }
  return soma;
}

// Sum of the agreement rates of the company's GPS table at its date: the
// rows of the GPS cursor carry them (GPSCONVENIO joined at the same date).
double SomaPercDevido(pl::TnClientDataSet& gps, int empresa, int tabela, pl::TDateTime data) {
  // The walk ends past the last row, so the starting row is put back afterwards. CalcularINSSEmp
  // goes on to ObterValorInssEmp, which reads the FPAS code and the entity bits from whatever row
  // the cursor stands on.
  const int registro = gps.RecNo();
  double soma = 0;
  for (gps.First(); !gps.Eof(); gps.Next())
    if (gps.Fields(0)->AsInteger() == empresa && gps.Fields(1)->AsInteger() == tabela &&
        !gps.Fields(gpsTipoConv)->IsNull() && pl::DateOf(gps.Fields(gpsDataInicial)->AsDateTime()) == pl::DateOf(data))
      soma += Real(gps, gpsPercDevido);
  gps.SetRecNo(registro);
  return soma;
}

}  // namespace

// ---- Rules -----------------------------------------------------------------------------------

// Standard rule: a company under the Simples Nacional (sizes 2, 4, 6 and 7) pays the RAT and the FAP inside
// the monthly Simples tax, except for activities of Annex IV, which pay them on the payroll. The organogram's
// activity tells which: 1 taxed inside the Simples (no RAT/FAP here), 2 outside it (Annex IV), 3 concomitant
// (the Annex IV share is applied by the caller). An individual micro-entrepreneur (framing 4) pays no RAT/FAP
// either. Every other company pays them.
bool TnRegrasINSSEmpresa::ZerarPercFAPSAT(int tipoEnquad, const std::string&, const std::string& ativComitante,
                                          int porteEmpresa, int atividadeSimples, int, pl::TDateTime) {
  if (tipoEnquad == 4) return true;
  const bool simples = porteEmpresa == 2 || porteEmpresa == 4 || porteEmpresa == 6 || porteEmpresa == 7;
  if (!simples) return false;
  // The concomitant mark of the GPS row is tested before the activity, so such a company keeps its
  // rates even with activity 1. Activity 0, which AtividadeSimplesOrganograma gives when it finds
  // nothing, keeps them as well.
  if (pl::Trim(ativComitante) == "1") return false;
  return atividadeSimples == 1;
}

// A company is concomitant and a construction company when its eSocial configuration in force at the date has
// the Simples tax classification with substituted and non-substituted contribution (3) and the construction
// indicator (1).
bool TnRegrasINSSEmpresa::EmpresaeSocialEhConcomitanteEConstrutora(int codigoEmpresa, pl::TDateTime data) {
  const auto chave = std::make_pair(codigoEmpresa, data);
  // Answers are kept by company and exact date value, negative ones included, for as long as this
  // object lives. CalcularINSSEmp passes the end of the month, so the records of one company and
  // month share a single lookup.
  if (auto it = FConcomitanteConstrutora.find(chave); it != FConcomitanteConstrutora.end()) return it->second;
  auto ds = ESocialCfgEmVigor(codigoEmpresa, data);
  const bool sim = !ds->IsEmpty() && ds->FieldByName("CLASSIFTRIB")->AsInteger() == 3 &&
                   ds->FieldByName("INDCONSTRUTORA")->AsInteger() == 1;
  FConcomitanteConstrutora.emplace(chave, sim);
  return sim;
}

// Decoding of the month flags that the recording codes into event 5043's base
// (ConverterCompetParaAvosEmDouble): bit i set gives a twelfth in month i + 1 (January first). Twelve flags,
// 0 or 1; an amount that is not a whole number of flags decodes by its whole part.
std::vector<int> TnRegrasINSSEmpresa::ConverterDoubleParaAvosNaCompet(double valor) {
  std::vector<int> meses(12, 0);
  if (!(valor > 0)) return meses;
  // The small addition absorbs floating-point error: 4.9999999 still reads as 5, which is bits 0
  // and 2, so January and March. Bits from 12 upwards are not looked at.
  const long long bits = std::llround(std::floor(valor + 1e-6));
  for (int i = 0; i < 12; ++i) meses[i] = (bits >> i) & 1 ? 1 : 0;
  return meses;
}

// The 13th's twelfths of a year are its months of service (Lei 4.090/1962
// art. 1 § 2: a month of 15 days or more counts whole), so a count of them
// is the months from the first of the year's service on: January, or the
// admission month of a contract admitted that year (the next month when 15
// days of it are not served). The months in the flags of the conversion
// above (January first); never past December.
std::vector<int> TnRegrasINSSEmpresa::ConverterValorAvosParaAvosNaCompet(double valor, pl::TDateTime admissao,
                                                                         pl::TDateTime compet) {
  std::vector<int> meses(12, 0);
  const int avos = std::clamp(static_cast<int>(std::lround(valor)), 0, 12);
  int primeiro = 1;
  // Without both dates, or with an admission in another year, the count starts in January.
  if (admissao > 0 && compet > 0 && pl::YearOf(admissao) == pl::YearOf(compet)) {
    // The admission day counts as served. Admission on 17 March leaves 15 days, so March is the
    // first month; 18 March leaves 14, so 3 twelfths mark April, May and June. An admission late
    // in December gives month 13, and no flag is set.
    const int servidos = pl::DaysInMonth(admissao) - pl::DayOf(admissao) + 1;
    primeiro = pl::MonthOf(admissao) + (servidos < 15 ? 1 : 0);
  }
  for (int m = primeiro; m < primeiro + avos && m <= 12; ++m) meses[m - 1] = 1;
  return meses;
}

TnRegrasINSSEmpresa& TmoxOCalculo::RegrasINSSEmpresa() {
  // Created on first use and then kept, so that the answers cached in it serve later records. An
  // object already set in the member is used as it is.
  if (!FRegrasINSSEmpresa) FRegrasINSSEmpresa = std::make_shared<TnRegrasINSSEmpresa>();
  return *FRegrasINSSEmpresa;
}

pl::TParams& TmoxOCalculo::ParametrosImpostoCalculo() { return FParametros->Lista("FprmImpostoCalculo"); }

// ---- Small rules -----------------------------------------------------------------------------

int TmoxOCalculo::PegarCodigoTabGPS(int codigoEstab, int codigoOutEmp, const std::string& classifOrgan,
                                    bool ignorarPorte) {
  return FContainer->PegarCodigoTabGPS(codigoEstab, codigoOutEmp, classifOrgan, ignorarPorte);
}

std::string TmoxOCalculo::ClassifOrganTexto() const {
  // Code 0 becomes an empty text, the form in which both the GPS table search and the organogram
  // search receive a missing classification.
  return FClassifOrgan == 0 ? std::string() : std::to_string(FClassifOrgan);
}

bool TmoxOCalculo::EhContratoVerdeAmareloFunc() {
  return EhContratoVerdeAmarelo(CampoFuncionario(*FContainer, "CATEGESOCIAL"));
}

double TmoxOCalculo::BuscarBaseINSSEmp(double base, double baseCVA) {
  // The replacement base reaches the employer part, the agreements and the financial additional.
  // CalcularINSSEmp keeps the plain base for the RAT, the FAP and the director's contribution.
  return EhContratoVerdeAmareloFunc() ? baseCVA : base;
}

double TmoxOCalculo::ValorSalarioMinimoEMeio() {
  const pl::TnClientDataSet* t = FContainer->curTabelaINSS.get();
  // One and a half times column 3 of the current INSS table row: 1000 gives 1500. Without a row
  // the limit is 0.
  return TemLinha(t) ? 1.5 * Real(*t, 3) : 0;
}

bool TmoxOCalculo::VerificarFaseamentoESocialCFG() {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* gps = c.FcurGPS.get();
  // The company of the current GPS row comes first, and the run's company serves when that cursor
  // has no row. The search also leaves the configuration cursor on the company's row, which
  // UsaTipoFPASProducao later reads without searching.
  const int empresa = TemLinha(gps) ? gps->Fields(0)->AsInteger() : c.FCodigoEmpresa;
  if (!Localizar(c.FcurESocialCFG, {pl::Variant(empresa)})) return false;
  const pl::TField* f = c.FcurESocialCFG->FindField("FASEAMENTO");
  const int fase = f == nullptr || f->IsNull() ? 0 : f->AsInteger();
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  // Phase 1 counts at any competence, phase 2 from January 2019 and phase 3 from July 2019. June
  // 2019 is thus in for phase 2 and out for phase 3; other phase values are out.
  return fase == 1 || (fase == 2 && compet >= pl::EncodeDate(2019, 1, 1)) ||
         (fase == 3 && compet >= pl::EncodeDate(2019, 7, 1));
}

// True means that the increase is dropped: CalcularINSSEmp then records 0 in ACRESSAT. It takes
// size 7, an agent code from 1 to 3 on the employee's additional row and organogram activity 1,
// all together.
bool TmoxOCalculo::ValidaAcrescimoRAT() {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* opc = c.FcurCfgEmpresaMoxOpcao.get();
  if (!TemLinha(opc)) return false;
  bool porte7 = false;
  try {
    porte7 = c.GetPorteEmpresa() == 7;
  } catch (const std::exception&) {
    // A size that cannot be read is handled as a size other than 7, so the increase stays.
    return false;
  }
  if (!porte7) return false;
  const pl::TnClientDataSet* adic = c.FcurFuncAdicional.get();
  if (!Localizar(c.FcurFuncAdicional, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return false;
  const pl::TField* agente = adic->FindField("AGENTENOCIVO");
  const int a = agente == nullptr || agente->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(agente->AsString()), 0);
  if (a < 1 || a > 3) return false;
  return AtividadeSimplesOrganograma() == 1;
}

int TmoxOCalculo::AtividadeSimplesOrganograma() {
  TCalculoContainer& c = *FContainer;
  // Searches with the establishment and classification the run holds at this moment, so both must
  // already be those of the contract being calculated. The result 0 covers a missing row, a null
  // and a text that is not a number.
  if (!Localizar(c.FcurOrganograma, {pl::Variant(c.FCodigoEmpresa), pl::Variant(FCodigoEstab),
                                     pl::Variant(ClassifOrganTexto())}))
    return 0;
  const pl::TField* f = c.FcurOrganograma->FindField("ATIVIDADESIMPLES");
  return f == nullptr || f->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(f->AsString()), 0);
}

void TmoxOCalculo::ValidarSeEmpresaEhDesonerada() {
  TCalculoContainer& c = *FContainer;
  bool temOpcao = false;
  if (pl::TnClientDataSet* opc = c.FcurCfgEmpresaMoxOpcao.get(); opc != nullptr && opc->Active()) {
    for (opc->First(); !opc->Eof(); opc->Next()) {
      if (opc->Fields(0)->AsInteger() != c.FCodigoEmpresa) continue;
      const int porte = pl::StrToIntDef(pl::Trim(opc->Fields(2)->AsString()), 0);
      if (porte >= 9 && porte <= 11) temOpcao = true;
    }
  }
  bool desonerada = false;
  if (temOpcao) {
    // The size is asked for only when some option row of the company has a size from 9 to 11. The
    // row may belong to another date, so it is the size given here that decides. A failure of
    // GetPorteEmpresa is not caught in this method, and the flag then keeps its former value.
    const int porte = c.GetPorteEmpresa();
    desonerada = porte >= 9 && porte <= 11;
  }
  c.FEhEmpresaDesonerada = desonerada;
}

bool TmoxOCalculo::OutraEmpresaEhConcomitanteEEhObra(int codigoEmpresa, int codigoOutEmp) {
  TCalculoContainer& c = *FContainer;
  if (!Localizar(c.FcurOutraEmpEmp, {pl::Variant(codigoEmpresa), pl::Variant(codigoOutEmp)})) return false;
  const pl::TnClientDataSet& o = *c.FcurOutraEmpEmp;
  const int porte = pl::StrToIntDef(Texto(o, outEmpPorte), 0);
  const int tipo = pl::StrToIntDef(Texto(o, outEmpTipo), 0);
  const int obra = pl::StrToIntDef(Texto(o, outEmpTipoObra), 0);
  // Type 2 does not pass here although PreencherCodigoFPAS accepts it, and works of type 2 are
  // left out as well.
  return (porte == 10 || porte == 11) && tipo == 1 && (obra == 1 || obra == 3 || obra == 4);
}

// ---- Parts ----------------------------------------------------------------------------------

TDadosImpostoCalculoResumido* TmoxOCalculo::ObterImpostocalculoResumido() {
  // The items read below form the key of the summary, so they must be in the list before the
  // summary is asked for. A missing or null item enters the key as 0.
  pl::TParams& p = ParametrosImpostoCalculo();
  auto inteiro = [&](const char* nome) {
    pl::TParam* i = Item(p, nome);
    return i == nullptr || i->IsNull() ? 0 : i->AsInteger();
  };
  pl::TParam* centro = Item(p, "CODIGOCENTROCUSTO");
  const double codigoCentro = centro == nullptr || centro->IsNull() ? 0 : centro->AsFloat();
  return FContainer->EncontrarImpostoCalculoResumido(inteiro("CODIGOEMPRESA"), inteiro("CODIGOPERCALCULO"),
                                                     inteiro("CODIGOFUNCCONTR"), codigoCentro,
                                                     inteiro("CODIGOPROFTIPOAULA"), inteiro("CODIGOOUTEMP"));
}

void TmoxOCalculo::InserirImpostoCalculoResumido() {
  // The pass without processes stores its amounts, and the pass with processes reads them back for
  // the scopes where EstaCalculandoComProcesso answers true. Returning here keeps the second pass
  // from replacing the stored amounts with its own.
  if (FContainer->FCalculoComProcessos) return;
  pl::TParams& p = ParametrosImpostoCalculo();
  TDadosImpostoCalculoResumido& r = *ObterImpostocalculoResumido();
  r.AcresSAT = ValorItem(p, "ACRESSAT");
  r.INSSParteSAT = ValorItem(p, "INSSPARTESAT");
  r.AcresFAP = ValorItem(p, "ACRESFAP");
  r.INSSParteTerc = ValorItem(p, "INSSPARTETERC");
  r.INSSDirAuton = ValorItem(p, "INSSDIRAUTON");
  r.INSSParteEmp = ValorItem(p, "INSSPARTEEMP");
}

double TmoxOCalculo::ObterINSSParteEmp(int codigoOutEmp, double base, double base13, double perc, bool flag) {
  // While this scope is calculated with a process, the amount of the summary is taken whole and
  // base and rate are ignored. The director's contribution uses the same scope; RAT, FAP, RAT
  // increase and other entities repeat the pattern with their own.
  if (FContainer->EstaCalculandoComProcesso(adCPP)) return ObterImpostocalculoResumido()->INSSParteEmp;
  return CalcularPorOpcaoEmpresa(codigoOutEmp, base, base13, perc, flag);
}

double TmoxOCalculo::ObterINSSDIRAUTON(int codigoOutEmp, double base, double base13, double perc, bool flag) {
  if (FContainer->EstaCalculandoComProcesso(adCPP)) return ObterImpostocalculoResumido()->INSSDirAuton;
  return CalcularPorOpcaoEmpresa(codigoOutEmp, base, base13, perc, flag);
}

double TmoxOCalculo::ObterINSSParteSATNaoComitante(double base, double base13, double perc) {
  if (FContainer->EstaCalculandoComProcesso(adRAT)) return ObterImpostocalculoResumido()->INSSParteSAT;
  return Trunca((base + base13) * perc / 100);
}

double TmoxOCalculo::ObterINSSParteSATComitante(double base, double prop, double base13, double propAcum,
                                                double perc) {
  if (FContainer->EstaCalculandoComProcesso(adRAT)) return ObterImpostocalculoResumido()->INSSParteSAT;
  // The month and the 13th have separate shares, given as fractions: 1000 at 0.4 plus 500 at 0.5
  // gives 650, and a rate of 2 makes 13.00.
  return Trunca((base * prop + base13 * propAcum) * perc / 100);
}

double TmoxOCalculo::ObterAcresFAPNaoComitente(double base, double base13, double perc, double fap) {
  if (FContainer->EstaCalculandoComProcesso(adAcrescimoFAP)) return ObterImpostocalculoResumido()->AcresFAP;
  // The factor multiplies the RAT rate, and what exceeds the rate itself is charged: rate 2 with
  // factor 1.5 leaves 1 percent, 10.00 on 1000. Factor 1 gives nothing, and a factor below 1 gives
  // a negative amount that keeps its sign.
  return Trunca((base + base13) * (fap * perc - perc) / 100);
}

double TmoxOCalculo::ObterAcresFAPComitante(double base, double prop, double base13, double propAcum, double perc,
                                            double fap) {
  if (FContainer->EstaCalculandoComProcesso(adAcrescimoFAP)) return ObterImpostocalculoResumido()->AcresFAP;
  return Trunca((base * prop + base13 * propAcum) * (fap * perc - perc) / 100);
}

double TmoxOCalculo::ObterAcresSAT(double valor) {
  if (FContainer->EstaCalculandoComProcesso(adAcrescimoRAT)) return ObterImpostocalculoResumido()->AcresSAT;
  // The caller passes the amount that already stands in ACRESSAT, so outside a process it comes
  // back unchanged.
  return valor;
}

double TmoxOCalculo::ObterINSSParteTerc(double base, double percTerc, double percConvenio) {
  if (FContainer->EstaCalculandoComProcesso(adOutrasEntidades)) return ObterImpostocalculoResumido()->INSSParteTerc;
  // With the eSocial phase in force and an agreement rate present, the rates of the single
  // entities decide and percTerc plays no part. The phase check must run first, as it places the
  // configuration cursor that ObterValorInssEmp depends on. In the other case the agreement rate
  // is taken off: 5 less 2 leaves 3 percent, 30.00 on 1000.
  if (VerificarFaseamentoESocialCFG() && percConvenio > 0) return Trunca(ObterValorInssEmp(base));
  return Trunca(base * (percTerc - percConvenio) / 100);
}

double TmoxOCalculo::ObterINSSParteTercVerdeAmarelo(double base, double percTerc, double percConvenio) {
  const double limite = ValorSalarioMinimoEMeio();
  // The limit works as a deduction, not as a threshold for the whole base: with a limit of 1500, a
  // base of 2000 pays on 500. A base equal to the limit pays nothing.
  if (base <= limite) return 0;
  return Trunca((base - limite) * (percTerc - percConvenio) / 100);
}

bool TmoxOCalculo::UsaTipoFPASProducao() {
  // Which flag of the company's eSocial configuration selects the second
  // kind of FPAS rates is ours: the contribution on the commercialisation of
  // the production.
  const TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* cfg = c.FcurESocialCFG.get();
  if (!TemLinha(cfg)) return false;
  const pl::TField* f = cfg->FindField("INDOPCCP");
  return f != nullptr && !f->IsNull() && f->AsInteger() == 1;
}

double TmoxOCalculo::ObterValorInssEmp(double base) {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* gps = c.FcurGPS.get();
  pl::TnClientDataSet* fpas = c.FcurTabelaAliquotaCodigoFPAS.get();
  if (!TemLinha(gps) || fpas == nullptr || !fpas->Active()) return 0;
  const std::string codigo = Texto(*gps, gpsCodigoFPAS);
  const int tipo = UsaTipoFPASProducao() ? 1 : 0;
  const int terceiros = gps->Fields(gpsTerceiros)->IsNull() ? 0 : gps->Fields(gpsTerceiros)->AsInteger();
  for (fpas->First(); !fpas->Eof(); fpas->Next()) {
    if (Texto(*fpas, 0) != codigo || fpas->Fields(1)->AsInteger() != tipo) continue;
    const double soma = SomaTerceiros(*fpas, base, terceiros);
    // A matching row whose sum is zero is passed over and a later one may answer; this also
    // happens when the first selected rate is null. The sum leaves here uncut, and
    // ObterINSSParteTerc cuts it once, so no cents are lost entity by entity.
    if (soma != 0) return soma;
  }
  return 0;
}

// ---- Revenue-based employer part --------------------------------------------------------------

double TmoxOCalculo::CalcularPorOpcaoEmpresa(int codigoOutEmp, double base, double base13, double perc, bool flag) {
  TCalculoContainer& c = *FContainer;
  const bool verdeAmarelo = EhContratoVerdeAmareloFunc();
  double fatorAcumulado = 0;
  bool configurado = false;
  int porte = 0;
  try {
    // Created on first use, through the factory when one is set, and kept for later records. As
    // this happens inside the try, a failure to create it also leads to the calculation on the GPS
    // rate.
    if (!FCalcINSSReceita) FCalcINSSReceita = FabricaINSSReceita ? FabricaINSSReceita() : CriarCalculoINSSReceita();
    TnConfigINSSReceita cfg;
    cfg.CodigoEmpresa = c.FCodigoEmpresa;
    cfg.Compet = pl::StartOfTheMonth(c.PegarDataAtualOuHomologacaoDissidio(c.FCompet));
    // The copy outside the try tells the handler how far the preparation came: 0 there means that
    // the size had not been read yet.
    cfg.PorteEmpresa = porte = c.GetPorteEmpresa();
    cfg.CompetOpcao = c.GetCompetOpcaoEmp();
    cfg.CodigoOutEmp = codigoOutEmp;
    cfg.DataDem = c.FDataDemFunc;
    cfg.CodigoFuncContr = c.FCodigoFuncContr;
    cfg.CategESocial = CampoFuncionario(c, "CATEGESOCIAL");
    cfg.CodigoEstab = FCodigoEstab;
    cfg.ClassifOrgan = ClassifOrganTexto();
    cfg.Flag = true;
    cfg.ComplementarDissidio = EhCalculoFolhaComplDissidio();
    cfg.PercParteEmp = perc;
    // This first configuration goes in without the calculation type and the 13th complement, and
    // the accumulated factor is read in that state. The second one adds both and stays in force
    // for the amounts below, so moving the reading of the factor after it could change the factor.
    FCalcINSSReceita->Configurar(cfg);
    fatorAcumulado = FCalcINSSReceita->PegarFatorAcumulado();
    cfg.CompetOpcao = c.GetCompetOpcaoEmp();  // the competence stays the run's
    cfg.CodigoTipoCalc = c.FCodigoTipoCalc;
    cfg.Tem13Complementar = ExisteEvento13ComplementarCalculado();
    FCalcINSSReceita->Configurar(cfg);
    configurado = true;
  } catch (const std::exception& e) {
    // Reported once per company; the part is then calculated on the GPS rate
    // without the deduction, as the notice says.
    if (c.FGerenteAviso != nullptr && FEmpresasSemINSSReceita.insert(c.FCodigoEmpresa).second) {
      if (porte == 0) {
        try {
          porte = c.GetPorteEmpresa();  // the failure came before the size was read
        } catch (const std::exception&) {
        }
      }
      c.FGerenteAviso->AddTituloMensagem(TituloPorteEmpresaINSSReceita(porte), pl::ntMsgConfirmacao);
      c.FGerenteAviso->AddInconsistencia(
          std::string(e.what()) + "\r\n" + " INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução",
          c.FCodigoEmpresa);
    }
  }
  if (!configurado) {
    // The month and the 13th are cut to cents separately and then added. A verde-amarelo contract
    // leaves the 13th out, as it does in the normal path further down.
    double r = Trunca(base * perc / 100);
    if (!verdeAmarelo) r += Trunca(base13 * perc / 100);
    return r;
  }

  int avos = 0;
  std::vector<int> meses;
  // Without a base for the 13th the count stays 0 and the list of months empty, and both are still
  // handed on in that form.
  if (base13 > 0) Avos13ParaINSSReceita(avos, meses);

  double r;
  // For a relieved company in an active phase the object receives the rate and returns the
  // finished amount, which is rounded. Otherwise it returns a base, so the rate is applied here
  // and the product is cut.
  if (VerificarFaseamentoESocialCFG() && c.FEhEmpresaDesonerada)
    r = pl::RoundValor(FCalcINSSReceita->CalculoParteINSSEmpresa(base, perc, c.FCompet), 2);
  else
    r = Trunca(FCalcINSSReceita->CalcPorOpcaoEmpresa(base) * perc / 100);
  if (!verdeAmarelo)
    r += Trunca(FCalcINSSReceita->CalcPorOpcaoEmpresaPropPorMes(avos, base13, fatorAcumulado, c.FDataAdmFunc,
                                                                 c.FDataDemFunc, meses, flag, false,
                                                                 c.FEhEmpresaDesonerada, 0));
  return r;
}

void TmoxOCalculo::Avos13ParaINSSReceita(int& avos, std::vector<int>& meses) {
  TCalculoContainer& c = *FContainer;
  // The sources are tried in a fixed order and the first that answers ends the search: event 5043
  // of this calculation, a recorded event row, then a termination by agreement. When none answers,
  // both results keep what the caller put in them.
  TDadosEvento* e5043 = nullptr;
  if (c.GetEvento(5043, e5043) && e5043->Referencia > 0) {
    avos = static_cast<int>(std::lround(e5043->Referencia));
    meses = RegrasINSSEmpresa().ConverterDoubleParaAvosNaCompet(e5043->Base);
    return;
  }
  const int tipo = c.FCodigoTipoCalc;
  pl::TnClientDataSet* ce = c.FcurCalculoEvento.get();
  if ((tipo == 5 || tipo == 6 || tipo == 7 || tipo == 9) && ce != nullptr && ce->Active()) {
    const int ano = pl::YearOf(c.FCompet);
    const bool dezembro = pl::MonthOf(c.FCompet) == 12;
    for (ce->First(); !ce->Eof(); ce->Next()) {
      if (pl::Trim(ce->Fields(0)->AsString()) != "99.02.01.03.005" || ce->Fields(2)->IsNull()) continue;
      const pl::TDateTime d = ce->Fields(2)->AsDateTime();
      const bool anoAnterior = pl::YearOf(d) == ano - 1;
      // In December, a December row is also taken when its year differs from that of the payment.
      // Competence December 2023 paid in January 2024 accepts a row dated December 2023, which the
      // previous-year test, wanting 2022, would refuse.
      const bool dezOutroAno =
          dezembro && pl::MonthOf(d) == 12 && pl::YearOf(d) != pl::YearOf(c.FDataPgto);
      if (!anoAnterior && !dezOutroAno) continue;
      // The count comes from column 5 and the month flags from column 4, in the same coding as the
      // base of event 5043.
      avos = static_cast<int>(std::lround(Real(*ce, 5)));
      meses = RegrasINSSEmpresa().ConverterDoubleParaAvosNaCompet(Real(*ce, 4));
      return;
    }
  }
  // A monthly payroll with an agreement termination of the contract: its
  // rows of the 13th's twelfths (structure 05.12, an event below 5000) dated
  // inside the period carry the twelfths in their value.
  pl::TnClientDataSet* re = c.FcurResilicaoEvento.get();
  if (tipo == tncfNormal && re != nullptr && re->Active()) {
    enum : int {
      reEmpresa = 0,
      reContrato = 1,
      reEstrut = 2,
      reEvento = 3,
      reValor = 9,
      reDataPgto = 10,
      reDataResilicao = 11
    };
    auto noPeriodo = [&](int coluna) {
      if (re->FieldCount() <= coluna || re->Fields(coluna)->IsNull()) return false;
      const pl::TDateTime d = pl::DateOf(re->Fields(coluna)->AsDateTime());
      return d >= pl::DateOf(c.FDataInicial) && d <= pl::DateOf(c.FDataFinal);
    };
    for (re->First(); !re->Eof(); re->Next()) {
      // The highest position is checked against the number of columns before the fixed positions
      // are read, so a narrower cursor yields no row.
      if (re->FieldCount() <= reDataResilicao || re->Fields(reEmpresa)->AsInteger() != c.FCodigoEmpresa ||
          re->Fields(reContrato)->AsInteger() != c.FCodigoFuncContr)
        continue;
      if (!pl::Trim(re->Fields(reEstrut)->AsString()).starts_with("05.12") ||
          re->Fields(reEvento)->AsInteger() >= 5000)
        continue;
      // One of the two dates inside the period is enough, with both ends included. A null date
      // counts as outside.
      if (!noPeriodo(reDataResilicao) && !noPeriodo(reDataPgto)) continue;
      const double valor = Real(*re, reValor);
      avos = static_cast<int>(std::lround(valor));
      // This source gives a count without month flags, so the months are rebuilt from the
      // admission: 3 twelfths of a contract admitted in an earlier year mark January to March.
      meses = RegrasINSSEmpresa().ConverterValorAvosParaAvosNaCompet(valor, c.FDataAdmFunc, c.FCompet);
      return;
    }
  }
}

// ---- The tax record -------------------------------------------------------------------------

void TmoxOCalculo::CalcularINSSEmp(int codigoOutEmp, double base, double base13, double baseCVA) {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* tipoContr = c.FcurTipoContrato.get();
  // Column 11 of the contract type switches the whole calculation on. On this return the list is
  // not touched, so its items keep whatever they held before.
  if (!TemLinha(tipoContr) || tipoContr->FieldCount() <= 11 || !tipoContr->Fields(11)->AsBoolean()) return;
  pl::TParams& p = ParametrosImpostoCalculo();
  const double b = BuscarBaseINSSEmp(base, baseCVA);

  const int tabela = PegarCodigoTabGPS(FCodigoEstab, codigoOutEmp, ClassifOrganTexto(), false);
  // The recorded bases are the plain ones, even when b holds the replacement base of a
  // verde-amarelo contract.
  SetarItem(p, "BASEINSSEMP", base);
  SetarItem(p, "BASEINSS13EMP", base13);
  CarregarValoresConcomitantes();

  // RAT increase of special retirement.
  double acres = ValidaAcrescimoRAT() ? 0 : ObterAcresSAT(ValorItem(p, "ACRESSAT"));
  // The increase arrives in the list as an amount worked out before this call. It is written back
  // after the checks, with a negative value turned into 0.
  SetarItem(p, "ACRESSAT", acres < 0 ? 0 : acres);

  pl::TnClientDataSet* gps = c.FcurGPS.get();
  const int categESocial = CampoFuncionario(c, "CATEGESOCIAL");
  // A director leaves with one contribution and the financial additional: agreements, RAT, FAP and
  // other entities are not calculated, and the 13th goes in as 0. Categories 711 and 712 record
  // the contribution as the employer part instead of INSSDIRAUTON.
  if (c.FDiretor) {
    if (!Localizar(c.FcurGPS, {pl::Variant(c.FCodigoEmpresa), pl::Variant(tabela)})) return;
    const double dir = ObterINSSDIRAUTON(codigoOutEmp, base, 0, Real(*gps, gpsPercDirAuton), true);
    SetarItem(p, categESocial == 711 || categESocial == 712 ? "INSSPARTEEMP" : "INSSDIRAUTON", dir);
    SetarItem(p, "INSSENTFINANC", Trunca(base * Real(*gps, gpsPercEntFinanc) / 100));
    return;
  }

  // Category 13 has an employer part and a financial additional, but skips the agreements here and
  // RAT, FAP and other entities at the later return. The skipped items are not zeroed; they keep
  // what the list held.
  const bool categoria13 = CampoFuncionario(c, "Categoria") == 13;
  if (!categoria13) {
    // Agreement values: the thirteen items that follow INSSDirAuton's
    // position in the list (40 for "01" ... 52 for "13").
    for (int tipo = 1; tipo <= 13; ++tipo) {
      const std::string conv = (tipo < 10 ? "0" : "") + std::to_string(tipo);
      if (!Localizar(c.FcurGPS, {pl::Variant(c.FCodigoEmpresa), pl::Variant(tabela), pl::Variant(conv)})) continue;
      // The type of the row found is compared with the one wanted, so the rate of another
      // agreement cannot land in this position.
      if (Texto(*gps, gpsTipoConv) != conv) continue;
      if (p.Count() > 39 + tipo) p[39 + tipo].SetAsFloat(Trunca((b + base13) * Real(*gps, gpsPercDevido) / 100));
    }
  }
  // The agreement loop has moved the cursor, so the table's row is searched again before the rates
  // are read. If there is none, the method ends with the bases, the RAT increase and the agreement
  // values already written.
  if (!Localizar(c.FcurGPS, {pl::Variant(c.FCodigoEmpresa), pl::Variant(tabela)})) return;

  const bool comProcessos = c.FCalculoComProcessos;
  auto taxa = [&](int comProc, int processo, int simples) {
    // A process rate replaces the normal one in the pass with processes, and then just where the
    // row names a process for that rate. The RAT can thus come from the process columns while the
    // FAP keeps its normal one.
    return comProcessos && !gps->Fields(processo)->IsNull() ? Real(*gps, comProc) : Real(*gps, simples);
  };
  FPercParteSAT = taxa(gpsPercRATComProc, gpsProcessoRAT, gpsPercParteSAT);
  FPercAcrescFAP = taxa(gpsPercFAPComProc, gpsProcessoFAP, gpsPercAcrescFAP);
  FPercParteTerc = taxa(gpsPercTerComProc, gpsProcessoTer, gpsPercParteTerc);
  if (RegrasINSSEmpresa().ZerarPercFAPSAT(gps->Fields(gpsTipoEnquad)->IsNull() ? 0 : gps->Fields(gpsTipoEnquad)->AsInteger(),
                                          Texto(*gps, gpsCodigoFPAS), Texto(*gps, gpsAtivComComitante),
                                          c.GetPorteEmpresa(), AtividadeSimplesOrganograma(), c.FCodigoEmpresa,
                                          c.FDataFinal)) {
    // With a RAT rate of 0, both the RAT and the FAP formulas give 0, because the increase is a
    // multiple of that rate.
    FPercParteSAT = 0;
    FPercAcrescFAP = 0;
  }
  const double percParteEmp = Real(*gps, gpsPercParteEmp);
  const double percEntFinanc = Real(*gps, gpsPercEntFinanc);
  const pl::TDateTime dataInicialGPS = gps->Fields(gpsDataInicial)->AsDateTime();

  // Both conditions must hold: the company's configuration at the end of the month and the other
  // company's own row. INSSPARTEEMP is then not written and keeps the value already in the list.
  const bool obraConcomitante =
      RegrasINSSEmpresa().EmpresaeSocialEhConcomitanteEConstrutora(c.FCodigoEmpresa, pl::EndOfTheMonth(c.FCompet)) &&
      OutraEmpresaEhConcomitanteEEhObra(c.FCodigoEmpresa, codigoOutEmp);
  // In a concomitant activity the month's base enters with its Annex IV share: 1000 at 0.4 goes in
  // as 400.
  if (!obraConcomitante)
    SetarItem(p, "INSSPARTEEMP",
              ObterINSSParteEmp(codigoOutEmp, AtividadeComitante ? b * PercentAnexoIV : b, base13, percParteEmp, true));
  SetarItem(p, "INSSENTFINANC", Trunca((b + base13) * percEntFinanc / 100));

  if (categoria13) return;
  // Must come before the other-entities amount, which takes this sum as the agreement rate. The
  // date was read from the table's row, so rows of the same table with another starting date do
  // not count.
  PercentualDevido = SomaPercDevido(*gps, c.FCodigoEmpresa, tabela, dataInicialGPS);
  double sat, fap;
  if (AtividadeComitante) {
    sat = ObterINSSParteSATComitante(base, PercentAnexoIV, base13, PercentAnexoIVAcum, FPercParteSAT);
    fap = ObterAcresFAPComitante(base, PercentAnexoIV, base13, PercentAnexoIVAcum, FPercParteSAT, FPercAcrescFAP);
  } else {
    sat = ObterINSSParteSATNaoComitante(base, base13, FPercParteSAT);
    fap = ObterAcresFAPNaoComitente(base, base13, FPercParteSAT, FPercAcrescFAP);
  }
  // The FAP applies from January 2010. The test looks at the start of the period, so one that
  // begins in December 2009 and ends in 2010 gets no increase.
  if (c.FDataInicial < pl::EncodeDate(2010, 1, 1)) fap = 0;
  SetarItem(p, "INSSPARTESAT", sat);
  SetarItem(p, "ACRESFAP", fap);
  // The month and the 13th are added before the call, so for a verde-amarelo contract the limit is
  // deducted once from their sum, not once from each.
  SetarItem(p, "INSSPARTETERC", EhContratoVerdeAmareloFunc()
                                    ? ObterINSSParteTercVerdeAmarelo(base + base13, FPercParteTerc, PercentualDevido)
                                    : ObterINSSParteTerc(b + base13, FPercParteTerc, PercentualDevido));
}

void TmoxOCalculo::CalcularINSSEmpIntermitente(int codigoOutEmp) {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* tipoContr = c.FcurTipoContrato.get();
  if (!TemLinha(tipoContr) || tipoContr->FieldCount() <= 11 || !tipoContr->Fields(11)->AsBoolean()) return;
  TDadosEvento* e = nullptr;
  if (!c.GetEvento(5041, e)) return;
  // The event arrives with the base in Valor, which is moved to Base before the contribution takes
  // its place. Running this twice on the same event would treat the contribution as the base.
  e->Base = e->Valor;
  const int tabela = PegarCodigoTabGPS(FCodigoEstab, codigoOutEmp, ClassifOrganTexto(), false);
  CarregarValoresConcomitantes();
  if (!Localizar(c.FcurGPS, {pl::Variant(c.FCodigoEmpresa), pl::Variant(tabela)})) return;
  pl::TnClientDataSet& gps = *c.FcurGPS;
  // The rates are joined into one and applied together: 20 + 5 + 2 × 1.5 gives 28 percent. The
  // factor multiplies the RAT rate itself, so that term holds both the RAT and its increase.
  double taxa = Real(gps, gpsPercParteEmp) + Real(gps, gpsPercParteTerc);
  if (!RegrasINSSEmpresa().ZerarPercFAPSAT(gps.Fields(gpsTipoEnquad)->IsNull() ? 0 : gps.Fields(gpsTipoEnquad)->AsInteger(),
                                           Texto(gps, gpsCodigoFPAS), Texto(gps, gpsAtivComComitante),
                                           c.GetPorteEmpresa(), AtividadeSimplesOrganograma(), c.FCodigoEmpresa,
                                           c.FDataFinal))
    taxa += Real(gps, gpsPercParteSAT) * Real(gps, gpsPercAcrescFAP);
  // The base of the 13th goes in as 0, so the search for its twelfths is skipped.
  e->Valor = CalcularPorOpcaoEmpresa(codigoOutEmp, AtividadeComitante ? e->Base * PercentAnexoIV : e->Base, 0, taxa,
                                     true);
}

void TmoxOCalculo::PreencherCodigoFPAS(pl::TParams& rescisao) {
  TCalculoContainer& c = *FContainer;
  if (rescisao.Count() > 30) {
    // Cleared first, so that a return further down leaves nulls instead of the codes of an earlier
    // termination. Position 29 takes the FPAS code and position 30 the other company.
    rescisao[29].Clear();
    rescisao[30].Clear();
  }
  int outEmp = 0;
  if (c.FUtilRateio) {
    pl::TnClientDataSet* fo = c.FcurFuncOutraEmp.get();
    bool achou = false;
    if (fo != nullptr && fo->Active()) {
      // The assignment in force at the end of the period.
      pl::TDateTime melhor = 0;
      for (fo->First(); !fo->Eof(); fo->Next()) {
        if (fo->Fields(0)->AsInteger() != c.FCodigoEmpresa || fo->Fields(1)->AsInteger() != c.FCodigoFuncContr)
          continue;
        const pl::TDateTime d = fo->Fields(2)->AsDateTime();
        // The latest date not after the end of the period wins, and among equal dates the row that
        // comes last in the cursor.
        if (d > c.FDataFinal || d < melhor) continue;
        melhor = d;
        const pl::TField* f = fo->FindField("CODIGOOUTEMP");
        outEmp = f == nullptr || f->IsNull() ? 0 : f->AsInteger();
        // An assignment counts as found even when it names no company. The result then stays 0 and
        // the apportionment below is not consulted.
        achou = true;
      }
    }
    if (!achou) {
      for (const auto& rb : c.FRateioBase) {
        // The fallback looks at apportionment entries without an event and with another company.
        // The first whose company has type 1 or 2 and a GPS of its own is taken, so the order of
        // the list decides.
        if (rb->CodigoEvento != 0 || rb->CodigoOutEmp == 0) continue;
        if (!Localizar(c.FcurOutraEmpEmp, {pl::Variant(c.FCodigoEmpresa), pl::Variant(rb->CodigoOutEmp)})) continue;
        const int tipo = pl::StrToIntDef(Texto(*c.FcurOutraEmpEmp, outEmpTipo), 0);
        if ((tipo == 1 || tipo == 2) && c.FcurOutraEmpEmp->Fields(outEmpPossuiGPS)->AsBoolean()) {
          outEmp = rb->CodigoOutEmp;
          break;
        }
      }
    }
  }
  if (outEmp != 0) {
    // A company taken from an assignment has not had its type checked yet, so this is done here.
    // If it fails, the code returns to 0 and the table search goes on without another company.
    const bool valida = Localizar(c.FcurOutraEmpEmp, {pl::Variant(c.FCodigoEmpresa), pl::Variant(outEmp)}) &&
                        [&] {
                          const int tipo = pl::StrToIntDef(Texto(*c.FcurOutraEmpEmp, outEmpTipo), 0);
                          return tipo == 1 || tipo == 2;
                        }();
    if (!valida) outEmp = 0;
  }
  // The last argument is true here and false in the calculations above, so the table found may
  // differ from the one that gave the amounts.
  const int tabela = PegarCodigoTabGPS(FCodigoEstab, outEmp, ClassifOrganTexto(), true);
  if (!Localizar(c.FcurGPS, {pl::Variant(c.FCodigoEmpresa), pl::Variant(tabela)}) || rescisao.Count() <= 30) return;
  rescisao[29].SetAsString(Texto(*c.FcurGPS, gpsCodigoFPAS));
  // Position 30 stays null when no other company applies, instead of receiving a 0.
  if (outEmp != 0) rescisao[30].SetAsInteger(outEmp);
}
