// Payroll GPS totals of the company run: the payroll's social-security rows
// summed per GPS break and, per break and kind of contract, into adjustment
// rows holding the bases and the recorded amounts; then every employer
// amount recomputed from the bases with the GPS table in force, added to the
// totals, and the rounding differences written back to the payroll's tax
// rows so that payroll and GPS agree.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/shared-rules/ReceitaAnexoIV.h"
#include "wagebase/shared-rules/TributosTerceiro.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"
#include "wagecore/run-and-flow/nmoxPercentualDevidoGPS.h"

using namespace pl;

namespace {

// T2 cuts and R2 rounds: 10.129 becomes 10.12 with T2 and 10.13 with R2. Most shares are cut,
// while sums and comparisons are rounded, so swapping the two moves results by a cent.
double T2(double v) { return TruncateValor(v, 2); }
double R2(double v) { return RoundValor(v, 2); }

double Val(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsFloat(); }
int Int(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsInteger(); }
std::string Str(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsString(); }
void Set(TnClientDataSet& d, const char* c, double v) { d.FieldByName(c)->SetAsFloat(v); }
// The dataset must already be in edit or insert state. Rounding after each addition keeps binary
// remainders from building up over many rows.
void Somar(TnClientDataSet& d, const char* c, double v) {
  TField* f = d.FieldByName(c);
  f->SetAsFloat(R2(f->AsFloat() + v));
}

void TrocarIndice(TnClientDataSet& d, const char* indice) {
  if (d.GetIndexFieldNames() != indice) d.SetIndexFieldNames(indice);
}

// Blank or non-numeric text turns into -1 and so counts as no director.
bool EhDiretor(const std::string& tipoContr) {
  const int t = StrToIntDef(Trim(tipoContr), -1);
  return t == 4 || t == 8 || t == 11;
}

// The contract type is one of the comma-separated list.
bool ContemTipo(const std::string& lista, const std::string& tipo) {
  // Whole items are compared, so type "4" is not found in "1,14". Only the items of the list are
  // trimmed; `tipo` has to arrive trimmed.
  for (const std::string& p : StrToStrArray(lista, ","))
    if (Trim(p) == tipo) return true;
  return false;
}

// Switches a dataset's filter off however the block ends.
struct TDesligarFiltro {
  // The second pass leaves iterations with `continue` and can throw. The destructor still switches
  // the filter off, so that a later run finds the adjustment rows of the other GPS types by key.
  TnClientDataSet& d;
  ~TDesligarFiltro() { d.SetFiltered(false); }
};

// The other company's data is read again only for another company: its
// cache queries on every positioning.
void PosicionarOutEmp(TnDadosOutraEmpresa* o, int codigo) {
  if (o->CodigoOutEmp() != codigo) o->SetCodigoOutEmp(codigo);
}

}  // namespace

// The rows of the GPS types processed before stay when the dataset is already active. That is why
// TipoGPS is part of the key and why the second pass filters by it.
void CriarCamposAjusteImpostoCalculo(TnClientDataSet& a) {
  if (a.Active()) return;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab"}) a.AddField(c, ftInteger);
  a.AddField("ClassifOrgan", ftString, 30);
  a.AddField("AtividadeSimples", ftString, 10);
  for (const char* c : {"CodigoOutEmp", "CodigoTabGPS"}) a.AddField(c, ftInteger);
  // This holds a comma-separated list of contract types, not a single one, hence the width.
  a.AddField("TipoContrato", ftString, 200);
  a.AddField("HeDiretor", ftInteger);
  a.AddField("EhCVA", ftSmallint);
  for (const char* c : {"CodigoTipoCalcIni", "CodigoTipoCalcFim", "TipoGPS"}) a.AddField(c, ftInteger);
  for (const char* c :
       {"BaseDirAuton", "BaseParteEmp", "BasePercParteEmp13", "BaseEntFinanc", "BaseParteSat",
        "BasePercParteSAT13", "BaseParteFAP", "BasePercParteFAP13", "BaseParteTerc", "BaseFilantropia",
        "ValorRetencaoSestSenat", "ValorAcresSat", "ValorAcresFap", "ValorDirAuton", "ValorParteEmp",
        "ValorEntFinanc", "ValorParteSat", "ValorParteTerc"})
    a.AddField(c, ftFMTBcd);
  for (const char* c : {"IsencaoFilantropica", "IsencaoConvenios"}) a.AddField(c, ftFloat);
  a.AddField("ValorInssConvenio", ftFMTBcd);
  a.CreateDataSet();
}

// True up to 30 April 2018; a run that starts on 1 May 2018 gives false.
bool TnMoxDPGerarDebitoGPSEmpresa::EhPeriodoAnteriorobrigatoriedadeeSocial() {
  return EncodeDate(2018, 5, 1) > FDataIni;
}

// For these classifications the SEST and SENAT withholdings are kept out of the adjustment rows
// and charged through one separate row by GerarDebitoSestSenat.
bool TnMoxDPGerarDebitoGPSEmpresa::VerificaClassificacaoTributariaEmpresaSimplesPrevidencia() {
  const int c = eSocialMox().PegarCFGEmpresa(FCodigoEmpresa, true).ClassifTrib;
  return c == 1 || c == 2 || c == 3;
}

bool TnMoxDPGerarDebitoGPSEmpresa::EmpresaeSocialEhConcomitanteEConstrutora(int ACodigoEmpresa,
                                                                            TDateTime AData) {
  TnRegrasINSSEmpresa regras;
  return regras.EmpresaeSocialEhConcomitanteEConstrutora(ACodigoEmpresa, AData);
}

double TnMoxDPGerarDebitoGPSEmpresa::GetPercentualDevido(int ACodigoEmpresa, int ACodigoTabGPS,
                                                         TDateTime AData) {
  return PegarPercentualDevidoGPS(ACodigoEmpresa, ACodigoTabGPS, AData);
}

// The meaning of the result depends on the path taken. From 2025 on, for a company under payroll
// relief, APerc goes into the calculation and the result is an amount. Otherwise APerc is ignored
// and the result comes from CalcPorOpcaoEmpresa, which callers without relief multiply by the rate
// themselves.
double TnMoxDPGerarDebitoGPSEmpresa::CalcularParteEmpresa(double ABase, int ACodigoOutEmp, int ACodigoEstab,
                                                          const std::string& AClassifOrgan, int ACategoria,
                                                          double APerc) {
  TnMoxOCalculoINSSReceita& calc = GetCalcINSSReceita();
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const bool desonerada = EmpresaEhDesonerada();
  TnConfigINSSReceita c;
  c.CodigoEmpresa = FCodigoEmpresa;
  c.Compet = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  c.PorteEmpresa = cfg->PorteEmp();
  c.CompetOpcao = cfg->DataOpcao();
  c.CodigoOutEmp = ACodigoOutEmp;
  c.CodigoFuncContr = 1;
  c.CodigoEstab = ACodigoEstab;
  c.ClassifOrgan = AClassifOrgan;
  c.CategESocial = ACategoria;
  c.Flag = desonerada;
  c.ComplementarDissidio = PeriodoCalcEhComplementarOuAgrupadorDissidio(FCodigoTipoCalc, FTipoDctoCompl);
  // The calculator is a shared object, so it is configured again before each use; otherwise the
  // unit, category or other company of the previous call would remain in force.
  calc.Configurar(c);
  if (desonerada && YearOf(c.Compet) >= 2025) return calc.CalculoParteINSSEmpresa(ABase, APerc, c.Compet);
  return calc.CalcPorOpcaoEmpresa(ABase);
}

int TnMoxDPGerarDebitoGPSEmpresa::PegarAtividadeComitanteEmpresa(int ACodigoEmpresa, TDateTime AData) {
  // Substituto: the tax module's concomitant-activity rule — read from the company's size option in force at
  // the date.
  auto c = ExecutarSQL(
      "select C.ATIVCOMCOMITANTE from CFGEMPRESAMOXOPCAO C where C.CODIGOEMPRESA = :pCodigoEmpresa and "
      "C.DATAOPCAO = (select max(C1.DATAOPCAO) from CFGEMPRESAMOXOPCAO C1 where C1.CODIGOEMPRESA = "
      "C.CODIGOEMPRESA and C1.DATAOPCAO <= :pData)",
      VarArrayOf({ACodigoEmpresa, Variant::FromDate(AData)}));
  // The query picks the latest option not after the date: with options of 01/2020 and 01/2023, a
  // date in 06/2022 reads the one of 2020. No option, or text that is no number, gives 0.
  if (c->IsEmpty()) return 0;
  return StrToIntDef(Trim(c->Fields(0)->AsString()), 0);
}

double TnMoxDPGerarDebitoGPSEmpresa::PegarPercentAnexoIV(int ACodigoEmpresa, TDateTime ADe, TDateTime AAte) {
  return PercentualReceitaAnexoIV(ACodigoEmpresa, ADe, AAte);
}

// Works on the current adjustment row and leaves two fractions between runs of the loop:
// FPercentAnexoIV for the monthly base and FPercentAnexoIVAcum for the 13th-salary part. It also
// sets AtividadeComitante on the shared unit object, which the second pass reads afterwards. For a
// row without concomitant activity both fractions are 0.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarPercentualAnexoIV(int ATipoGPS) {
  FPercentAnexoIV = 0;
  FPercentAnexoIVAcum = 0;
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  org->AtividadeComitante = Trim(Str(*cdsAjusteImpostoCalculo, "AtividadeSimples")) == "3" &&
                            PegarAtividadeComitanteEmpresa(FCodigoEmpresa, FDataIni) == 1;
  if (!org->AtividadeComitante) return;
  const TDateTime dez2021 = EncodeDate(2021, 12, 1);
  const TDateTime mes = StartOfTheMonth(FDataIni);
  // From December 2021 the 13th salary looks at months already closed. A run of 12/2023 takes
  // 11/2023 for the monthly fraction and 12/2022 to 11/2023 for the accumulated one.
  if (ATipoGPS == 2 && FDataIni >= dez2021) {
    const TDateTime anterior = IncMonth(mes, -1);
    FPercentAnexoIV = PegarPercentAnexoIV(FCodigoEmpresa, anterior, anterior) / 100;
    FPercentAnexoIVAcum = PegarPercentAnexoIV(FCodigoEmpresa, IncMonth(mes, -12), anterior) / 100;
  } else {
    FPercentAnexoIV = PegarPercentAnexoIV(FCodigoEmpresa, mes, mes) / 100;
  }
  // A homologation date from December 2021 on overrides what was chosen above: both fractions come
  // from the homologation month. Failing that, a 13th-salary complement or termination takes the
  // run's month as accumulated, and the remaining cases take January up to the run's month.
  if (FDataHomolg >= dez2021) {
    const TDateTime h = StartOfTheMonth(FDataHomolg);
    FPercentAnexoIV = FPercentAnexoIVAcum = PegarPercentAnexoIV(FCodigoEmpresa, h, h) / 100;
  } else if ((CalculoNormalComComplementarDe13() || Calculo13Rescisao()) && FDataIni >= dez2021) {
    FPercentAnexoIVAcum = PegarPercentAnexoIV(FCodigoEmpresa, mes, mes) / 100;
  } else if (!(ATipoGPS == 2 && FDataIni >= dez2021)) {
    FPercentAnexoIVAcum = PegarPercentAnexoIV(FCodigoEmpresa, StartOfTheYear(FDataIni), mes) / 100;
  }
}

// The first pass reads the payroll rows and builds two things side by side: the total of each GPS
// break and the finer adjustment rows with bases and recorded amounts. The second pass goes
// through the adjustment rows, recomputes the employer shares, adds them to the totals and spreads
// the differences over the payroll's tax rows. Payments, receipts and compensations follow last,
// because they work on finished totals.
void TnMoxDPGerarDebitoGPSEmpresa::ProcessarDadosFolhaNorma13(int ATipoGPS) {
  TnClientDataSet& f = *curGPSNorm13;
  TnClientDataSet& t = *cdsTotal;
  TnClientDataSet& a = *cdsAjusteImpostoCalculo;
  CriarCamposAjusteImpostoCalculo(a);
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  auto* gps = TnDadosGPSSingleton::GetInstance();

  FAbrangeciaProcessoJudicialINSSEmpresa =
      PegarAbrangeciaProcessoJudicialINSSEmpresa(FCodigoEmpresa, FDataFim, FDataIni);
  const std::string& abr = FAbrangeciaProcessoJudicialINSSEmpresa;
  // These flags choose, for RAT, FAP and other entities separately, between the full base and the
  // base in the _SEM_PROCESSO column.
  const bool rat = AbragenciaProcessoEhRAT(abr), fapProc = AbragenciaProcessoEhAcrescimoFAP(abr),
             tercProc = AbragenciaProcessoEhOutraEntidade(abr);
  const bool normal = ATipoGPS == 1 || ATipoGPS == 10;
  const bool simplesPrev = VerificaClassificacaoTributariaEmpresaSimplesPrevidencia();
  const int porte = cfg->PorteEmp();
  // Sizes outside this list, such as 2 and 6, get bases only through another company of a suitable
  // size.
  const bool porteComBases = porte == 1 || porte == 3 || porte == 4 || porte == 5 || porte == 7 ||
                             porte == 8 || porte == 9 || porte == 10 || porte == 11;
  // FindKey below passes its eight values in exactly this order, so the index and that call have
  // to change together.
  a.SetIndexFieldNames(
      "CodigoEmpresa;CodigoEstab;ClassifOrgan;AtividadeSimples;CodigoOutEmp;HeDiretor;EhCVA;TipoGPS");

  // First pass: the totals and the adjustment rows. The totals of the
  // types a run processed before stay apart from this type's.
  std::string ultClassif, ultAtividade;
  {
    // The clone has its own position and index. Looking up the centralizing unit in `f` itself
    // would move the row being read by the loop.
    auto clone = CloneCDS(f);
    clone->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;ATIVIDADESIMPLES");
    for (f.First(); !f.Eof(); f.Next()) {
      std::string classif = Str(f, "CLASSIFORGAN");
      std::string descr = Str(f, "DESCRORGAN");
      const std::string atividade = Str(f, "ATIVIDADESIMPLES");
      org->SetClassifOrgan(classif);
      org->AtividadeSimples = atividade;
      // A unit with Central 2 is replaced by its centralizing unit before any key is built, so the
      // rows of several units fall into one total. The description changes too if the centralizing
      // unit has a row of its own; otherwise the source row's text stays.
      if (org->Central() == 2) {
        classif = org->ClassifOrganCentr();
        org->SetClassifOrgan(classif);
        if (clone->FindKey({Int(f, "CODIGOEMPRESA"), Int(f, "CODIGOESTAB"), classif, atividade}))
          descr = Str(*clone, "DESCRORGAN");
      }
      // Kept for the row of pending payments that may be appended after the second pass, when no
      // source row is current.
      ultClassif = classif;
      ultAtividade = atividade;
      PosicionarOutEmp(outEmp, Int(f, "CODIGOOUTEMP"));
      // Another company without a GPS of its own counts as 0 here, so its amounts join the total
      // of the establishment. The adjustment row below keeps its real code.
      const int o = outEmp->PossuiGPS ? outEmp->CodigoOutEmp() : 0;
      const int codTab = SetarCodTabGPSOutEmp();

      bool achou;
      // Under break 1 the unit and the activity are not part of the key. They are still written on
      // each row, so the total ends up showing those of the last source row merged into it.
      if (cfg->QuebraGPS() == 1) {
        TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;CodigoOutEmp");
        achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, o});
      } else {
        TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;ClassifOrgan;AtividadeSimples;CodigoOutEmp");
        achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, classif, atividade, o});
      }
      if (achou)
        t.Edit();
      else
        t.Append();
      t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
      t.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
      t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
      t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
      t.FieldByName("ClassifOrgan")->SetAsString(classif);
      t.FieldByName("AtividadeSimples")->SetAsString(atividade);
      t.FieldByName("DescrOrganograma")->SetAsString(descr);
      t.FieldByName("CodigoOutEmp")->SetAsInteger(o);
      t.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
      Somar(t, "ValorSegurado", Val(f, "VALORSEGURADO"));

      // Each source row brings its own 13th-salary shares (0 when it
      // computes none), never those of the row before it.
      double baseDir = 0, baseEmp = 0, baseEnt = 0, baseSat = 0, baseFap = 0, baseTerc = 0, acresSat = 0,
             acresFap = 0, sest = 0, emp13 = 0, sat13 = 0, fap13 = 0;
      // For the classifications handled by GerarDebitoSestSenat this stays 0, or the same
      // withholding would be charged twice.
      if (!simplesPrev) sest = Val(f, "VALORRETSEST") + Val(f, "VALORRETSENAT");
      const std::string tipoContr = Trim(Str(f, "TIPOCONTR"));
      const bool diretor = EhDiretor(tipoContr);
      const bool cva = EhContratoVerdeAmarelo(Int(f, "CATEGESOCIAL"));
      const int porteOut = outEmp->PorteEmp;
      const double bINSS = Val(f, "BASEINSS"), bINSS13 = Val(f, "BASEINSS_INSS13");
      // The employees contribute but the calculation holds no employer
      // base: the employer charges of the competence were not calculated.
      if (porteComBases && Val(f, "VALORSEGURADO") > 0 && bINSS13 <= 0 && Val(f, "BASEINSSCVA") <= 0)
        AnotarParteNaoCalculada(FCodigoEstab, ATipoGPS, "a parte da empresa, o RAT, o FAP e terceiros",
                                "o cálculo da competência não tem a base do INSS da empresa (os encargos "
                                "patronais não foram calculados); calcule-os e gere a GPS de novo");
      if (porteComBases || ((porteOut == 1 || porteOut == 3 || porteOut == 4 || porteOut == 7) &&
                            Int(t, "CodigoOutEmp") >= 1)) {
        // Directors and self-employed workers get a base for their own share and for financial
        // entities, plus the SAT increase. The employer, RAT, FAP and other-entity bases stay 0,
        // and the 13th-salary amount is not taken.
        if (diretor) {
          baseDir = bINSS;
          baseEnt = bINSS;
          acresSat = Val(f, "ACRESSAT");
        } else {
          baseEmp = cva ? Val(f, "BASEINSSCVA") : bINSS13;
          // The 13th-salary part is the difference between the two bases: 3500.00 with it and
          // 3000.00 without it leave 500.00. The second pass needs it apart because that part can
          // follow another percentage.
          emp13 = bINSS13 - bINSS;
          acresSat = Val(f, "ACRESSAT");
          acresFap = Val(f, "ACRESFAP");
          baseEnt = bINSS13;
          // Category 13 still has the employer base set above but contributes nothing to the RAT,
          // FAP and other-entity bases.
          if (Trim(Str(f, "CATEGORIA")) != "13") {
            const double spINSS = Val(f, "BASEINSS_SEM_PROCESSO"),
                         spINSS13 = Val(f, "BASEINSS_INSS13_SEM_PROCESSO");
            baseSat = rat ? bINSS13 : spINSS13;
            sat13 = rat ? bINSS13 - bINSS : spINSS13 - spINSS;
            baseFap = fapProc ? bINSS13 : spINSS13;
            fap13 = fapProc ? bINSS13 - bINSS : spINSS13 - spINSS;
            if (cva)
              baseTerc = tercProc ? Val(f, "BASEINSSCVA") : Val(f, "BASEINSSCVA_SEM_PROCESSO");
            else
              baseTerc = tercProc ? bINSS13 : spINSS13;
          }
        }
      }
      // The contribution salary is split more finely than by EhDiretor: types 4 and 8 go to
      // directors, 11 to third parties, and the others to employees with the 13th salary included.
      const int tc = StrToIntDef(tipoContr, -1);
      if (tc == 4 || tc == 8)
        Somar(t, "ValorSalContribDir", bINSS);
      else if (tc == 11)
        Somar(t, "ValorSalContribTerc", bINSS);
      else
        Somar(t, "ValorSalContribFunc", bINSS13);
      t.FieldByName("Terceiros")->SetAsInteger(gps->Terceiros);
      // These fields are reset with each source row, so nothing may be added to them before the
      // first pass is over. The second pass starts its sums from these zeros.
      for (const char* c : {"ValorCompensacaoMObra", "BaseCompensacao", "ValorCompensacao", "ValorEmpresa",
                            "ValorTerceiro", "IsencaoFilantropica"})
        Set(t, c, 0);
      Somar(t, "ValorDeducao", Val(f, "VALORDEDUCAO"));
      t.FieldByName("CodigoImposto")->SetAsInteger(0);
      Set(t, "IsencaoConvenios", Val(t, "IsencaoConvenios") + Val(f, "ISENCAOCONVENIOS"));
      // A refused total is dropped, and `continue` leaves out the adjustment row as well, so that
      // no adjustment exists for amounts missing from the total.
      if (!ValidarPodeGravar()) {
        t.Cancel();
        continue;
      }
      t.Post();

      // The adjustment row of the break, kind of contract and type.
      const int heDiretor = diretor ? 1 : 0, ehCVA = cva ? 1 : 0;
      // The real code is used here, even where the total was filed under 0, because the tax rows
      // of the payroll are later loaded by it.
      const int codOutEmpFonte = outEmp->CodigoOutEmp();
      if (a.FindKey({Int(t, "CodigoEmpresa"), Int(t, "CodigoEstab"), classif, atividade, codOutEmpFonte,
                     heDiretor, ehCVA, ATipoGPS}))
        a.Edit();
      else
        a.Append();
      a.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
      a.FieldByName("HeDiretor")->SetAsInteger(heDiretor);
      a.FieldByName("EhCVA")->SetAsInteger(ehCVA);
      a.FieldByName("CodigoEmpresa")->SetAsInteger(Int(t, "CodigoEmpresa"));
      a.FieldByName("CodigoEstab")->SetAsInteger(Int(t, "CodigoEstab"));
      a.FieldByName("ClassifOrgan")->SetAsString(classif);
      a.FieldByName("AtividadeSimples")->SetAsString(atividade);
      a.FieldByName("CodigoOutEmp")->SetAsInteger(codOutEmpFonte);
      a.FieldByName("CodigoTabGPS")->SetAsInteger(codTab);
      // Gathers each contract type once: rows of types 1, 2 and 1 give "1,2". The list later
      // selects the tax rows over which a difference may be spread.
      const std::string tipos = Trim(Str(a, "TipoContrato"));
      if (tipos.empty())
        a.FieldByName("TipoContrato")->SetAsString(tipoContr);
      else if (!ContemTipo(tipos, tipoContr))
        a.FieldByName("TipoContrato")->SetAsString(tipos + "," + tipoContr);
      // The range of calculation types follows the GPS type: 1 and 10 use 1 to 7, 9 uses 7 alone,
      // and the rest, such as 2, use 21 to 23.
      int ini = 1, fim = 7;
      if (ATipoGPS == 9)
        ini = fim = 7;
      else if (!normal) {
        ini = 21;
        fim = 23;
      }
      a.FieldByName("CodigoTipoCalcIni")->SetAsInteger(ini);
      a.FieldByName("CodigoTipoCalcFim")->SetAsInteger(fim);
      Somar(a, "BaseDirAuton", baseDir);
      Somar(a, "BaseParteEmp", baseEmp);
      Somar(a, "BasePercParteEmp13", emp13);
      Somar(a, "BasePercParteSAT13", sat13);
      Somar(a, "BasePercParteFAP13", fap13);
      Somar(a, "BaseFilantropia", Val(f, "VALORBASEFILANTROPIA"));
      Somar(a, "BaseEntFinanc", baseEnt);
      Somar(a, "BaseParteSat", baseSat);
      Somar(a, "BaseParteFAP", baseFap);
      Somar(a, "ValorRetencaoSestSenat", sest);
      Somar(a, "BaseParteTerc", baseTerc);
      Somar(a, "ValorAcresSat", acresSat);
      Somar(a, "ValorAcresFap", acresFap);
      // From here on the amounts are those the payroll recorded. The second pass compares them
      // with its own results.
      Somar(a, "ValorDirAuton", Val(f, "INSSDIRAUTON"));
      Somar(a, "ValorParteEmp", Val(f, "INSSPARTEEMP"));
      Somar(a, "IsencaoFilantropica", Val(f, "ISENCAOFILANTROPICA"));
      Somar(a, "ValorEntFinanc", Val(f, "INSSENTFINANC"));
      Somar(a, "ValorParteSat", Val(f, "INSSPARTESAT"));
      Somar(a, "ValorParteTerc", Val(f, "INSSPARTETERC"));
      Somar(a, "ValorInssConvenio", Val(f, "ISENCAOCONVENIOS"));
      Set(a, "IsencaoConvenios", Val(a, "IsencaoConvenios") + Val(f, "ISENCAOCONVENIOS"));
      a.Post();
    }
  }

  // Between the passes.
  if (ATipoGPS != 2 && ATipoGPS != 9 && ATipoGPS != 10) CarregarDadosTercPgto();
  // Receipts and compensations are loaded now but inserted only at the end, once the totals hold
  // the employer amounts.
  CarregarDadosRecebimento(ATipoGPS);
  CarregarCompINSS();
  CarregaTabelaContabil();
  const bool trocouPorte = EmpresaTrocouDePorteDuranteAno();
  const bool normalCom13 = CalculoNormalComComplementarDe13();

  a.SetFilter("TipoGPS = " + ValorParaFiltro(Variant(ATipoGPS)));
  a.SetFiltered(true);
  {
    TDesligarFiltro desligar{a};
    const TDateTime data = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
    const bool antes2010 = FDataIni < StrToDate("01/01/2010");
    for (a.First(); !a.Eof(); a.Next()) {
      const int codEmp = Int(a, "CodigoEmpresa"), codEstab = Int(a, "CodigoEstab"),
                codOutEmp = Int(a, "CodigoOutEmp"), codTab = Int(a, "CodigoTabGPS");
      // The table code, company and date must be set before any rate is read: the rates below come
      // from this shared object, which still stands on the previous row's table.
      gps->SetCodigoTabGPS(codTab);
      gps->SetCodigoEmpresa(codEmp);
      gps->SetDataInicial(data);
      std::string classif = Str(a, "ClassifOrgan");
      org->SetClassifOrgan(classif);
      org->GetDados();
      org->AtividadeSimples = org->AtividadeSimplesCentr();
      if (org->Central() == 2) {
        classif = org->ClassifOrganCentr();
        org->SetClassifOrgan(classif);
        org->AtividadeSimples = org->AtividadeSimplesCentr();
      }
      PosicionarOutEmp(outEmp, codOutEmp);
      const int o = outEmp->PossuiGPS ? outEmp->CodigoOutEmp() : 0;
      // For type 9 the codes given to the run replace those of the table. This has to happen
      // before impComp and varComp are taken.
      if (ATipoGPS == 9) {
        gps->CodigoImposto = FCodigoImpostoCompl;
        gps->VariacaoImposto = FVariacaoImpostoCompl;
      }
      const int impComp = ATipoGPS == 2 ? gps->CodigoImposto13 : gps->CodigoImposto;
      const int varComp = ATipoGPS == 2 ? gps->VariacaoImposto13 : gps->VariacaoImposto;
      // Without table data there is no rate to apply, so the row adds no employer amounts to its
      // total.
      if (gps->CurDadosIsEmpty()) continue;

      // The percentage due is taken off the other-entity rate, and the result never drops below
      // zero: 5.8 less 2.5 leaves 3.3, while 2.5 less 5.8 gives 0.
      const double percTerc =
          std::max(0.0, gps->PercParteTerc - GetPercentualDevido(codEmp, codTab, gps->Data));
      // This must run before AtividadeComitante is read for `concomitante`, since it decides that
      // flag for the row.
      CarregarPercentualAnexoIV(ATipoGPS);
      const bool u = UtilizarValorParteEmpresaDoCalculo(ATipoGPS);
      const double satPct = PegarPercParteSat();
      const double fapPct = PegarPercAcrescFap();
      const int cat = Int(a, "EhCVA") == 1 ? 108 : 0;
      const std::string aClassif = Str(a, "ClassifOrgan");
      const double baseEmp = Val(a, "BaseParteEmp"), baseEmp13 = Val(a, "BasePercParteEmp13"),
                   baseSat = Val(a, "BaseParteSat"), baseSat13 = Val(a, "BasePercParteSAT13"),
                   baseFap = Val(a, "BaseParteFAP"), baseFap13 = Val(a, "BasePercParteFAP13");
      if (baseSat > 0 && !SatFapZerados()) AnotarPercParteSatUsado(satPct);
      const bool desonerada = EmpresaEhDesonerada();
      const bool concomitante = org->AtividadeComitante;
      const bool trocaPorte13 = (ATipoGPS == 2 || normalCom13);
      double emp = 0, sat = 0, fap = 0;
      if (concomitante) {
        // The employer share is the recorded one. RAT is split by period: with a base of 1000.00
        // of which 200.00 is 13th salary, fractions 0.5 and 0.4 and a rate of 2, it is 800 x 0.5 x
        // 2% + 200 x 0.4 x 2% = 9.60.
        emp = T2(Val(a, "ValorParteEmp"));
        sat = T2((baseSat - baseSat13) * FPercentAnexoIV * satPct / 100 +
                 baseSat13 * FPercentAnexoIVAcum * satPct / 100);
        fap = T2((baseFap - baseFap13) * FPercentAnexoIV * (fapPct * satPct / 100) +
                 baseFap13 * FPercentAnexoIVAcum * (fapPct * satPct / 100) - sat);
      } else {
        if (EmpresaeSocialEhConcomitanteEConstrutora(FCodigoEmpresa, FDataFim) &&
            OutraEmpresaEhConcomitanteEEhObra()) {
          // Not recomputed: the share the payroll recorded for this row.
          emp = T2(Val(a, "ValorParteEmp"));
        } else if (desonerada) {
          // The calculation gets the base without its 13th-salary part, and its result is rounded,
          // not cut. What the full rate would charge beyond the result goes to the automatic
          // compensation: 1000.00 at 20 per cent is 200.00, so a share of 120.00 hands over 80.00.
          emp = u ? T2(Val(a, "ValorParteEmp"))
                  : R2(CalcularParteEmpresa(baseEmp - baseEmp13, codOutEmp, codEstab, aClassif, cat,
                                            gps->PercParteEmp));
          GerarCompensacaoAutomatica(baseEmp * gps->PercParteEmp / 100 - emp, ATipoGPS, 2, o, aClassif,
                                     impComp, varComp);
        } else if (((porte == 1 && trocouPorte) ||
                    (outEmp->PorteEmp == 1 && HistoricoLocacaoTrocouDePorteDuranteAno())) &&
                   trocaPorte13) {
          // Applies when the size changed during the year and 13th salary is involved. The
          // calculation returns a base here, so the rate is multiplied afterwards, and the
          // difference from the full rate again becomes an automatic compensation.
          emp = u ? T2(Val(a, "ValorParteEmp"))
                  : T2(CalcularParteEmpresa(baseEmp, codOutEmp, codEstab, aClassif, cat, 0) *
                       Dividir(gps->PercParteEmp, 100));
          GerarCompensacaoAutomatica(baseEmp * gps->PercParteEmp / 100 - emp, ATipoGPS, 2, o, aClassif,
                                     impComp, varComp);
        } else {
          // In this branch `u` does not mean the recorded amount: it applies the rate straight to
          // the base and leaves the calculation by company option out.
          emp = u ? T2(baseEmp * gps->PercParteEmp / 100)
                  : T2(CalcularParteEmpresa(baseEmp, codOutEmp, codEstab, aClassif, cat, 0) *
                       Dividir(gps->PercParteEmp, 100));
        }
        sat = T2(baseSat * satPct / 100);
        // The FAP is a multiplier of the RAT rate, and only the excess over the RAT already
        // computed is kept. A base of 1000.00 at 2 per cent with factor 1.5 gives 30.00 less
        // 20.00, so 10.00; a factor of 0.5 gives -10.00.
        fap = T2(baseFap * fapPct * satPct / 100 - sat);
      }
      // For runs that start before 2010 the FAP is zero, whatever the table holds, and the warning
      // below does not complain about a missing factor.
      if (antes2010) fap = 0;
      {
        // A share due on a base that the GPS table's rates leave out (not
        // one the company's framing exempts).
        std::vector<std::string> partes, percentuais;
        const bool isento = SatFapZerados();
        // A concomitant company is left out because its employer share comes from the payroll and
        // does not depend on this rate.
        if (porteComBases && !concomitante && baseEmp > 0 && gps->PercParteEmp <= 0) {
          partes.push_back("a parte da empresa");
          percentuais.push_back("o da parte da empresa");
        }
        if (!isento && baseSat > 0 && satPct <= 0) {
          partes.push_back("o RAT");
          percentuais.push_back("o Parte SAT (RAT)");
        }
        if (!isento && !antes2010 && baseFap > 0 && fapPct <= 0) {
          partes.push_back("o FAP");
          percentuais.push_back("o do FAP");
        }
        if (!partes.empty())
          AnotarParteNaoCalculada(codEstab, ATipoGPS, JuntarLista(partes),
                                  "a tabela GPS " + std::to_string(codTab) + " vigente desde " +
                                      FormatDateTime("dd/mm/yyyy", gps->Data) + " tem zerado " +
                                      JuntarLista(percentuais) +
                                      (percentuais.size() > 1 ? "; informe-os" : "; informe-o") +
                                      " na tabela GPS");
      }
      const double ent = T2(Val(a, "BaseEntFinanc") * gps->PercEntFinanc / 100);
      // A company whose employer charges go by the eSocial rules recorded
      // each outside entity's charge on its own, as the receivers compute
      // them (one revenue code each): the other entities' part is their
      // sum, not the base times the table's total rate rounded once.
      const double terc = TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(codEmp, data)
                              ? R2(Val(a, "ValorParteTerc"))
                              : T2(Val(a, "BaseParteTerc") * percTerc / 100);
      const double sest = T2(Val(a, "ValorRetencaoSestSenat"));
      // With concomitant activity only the monthly Annex IV fraction of the base is charged; this
      // base has no 13th-salary part to separate.
      const double d = concomitante ? Val(a, "BaseDirAuton") * FPercentAnexoIV : Val(a, "BaseDirAuton");
      double dir;
      if (desonerada) {
        dir = u ? T2(Val(a, "ValorDirAuton"))
                : R2(CalcularParteEmpresa(d, codOutEmp, codEstab, aClassif, cat, gps->PercParteEmp));
        GerarCompensacaoAutomatica(d * gps->PercDirAuton / 100 - dir, ATipoGPS, 2, o, aClassif, impComp,
                                   varComp);
      } else if (porte == 1 && trocouPorte && trocaPorte13) {
        dir = u ? T2(Val(a, "ValorDirAuton"))
                : T2(CalcularParteEmpresa(d, codOutEmp, codEstab, aClassif, cat, 0) *
                     Dividir(gps->PercDirAuton, 100));
        GerarCompensacaoAutomatica(d * gps->PercDirAuton / 100 - dir, ATipoGPS, 2, o, aClassif, impComp,
                                   varComp);
      } else {
        dir = u ? T2(d * gps->PercDirAuton / 100)
                : T2(CalcularParteEmpresa(d, codOutEmp, codEstab, aClassif, cat, 0) *
                     Dividir(gps->PercDirAuton, 100));
      }
      // The recorded charges are taken out of the base and the recomputed ones put in, together
      // with the SEST and SENAT withheld. A base of 1000.00 with 300.00 recorded and 310.00
      // recomputed becomes 1010.00, and an exemption of 50 per cent gives 505.00. It must be
      // computed before the recorded amounts are overwritten with differences below.
      const double filant =
          T2((Val(a, "BaseFilantropia") - Val(a, "ValorParteEmp") - Val(a, "ValorParteSat") -
              Val(a, "ValorAcresFap") - Val(a, "ValorDirAuton") - Val(a, "ValorEntFinanc") -
              Val(a, "ValorParteTerc") + (emp + sat + fap + dir + ent + sest + terc)) *
             gps->PercIsencaoFilant / 100);

      // Loads the tax rows behind this adjustment row, the ones EspalharAjuste changes and
      // AplicarAjusteImpostoCalculo saves.
      CarregarImpostoCalculo(codEmp, FDataIni, Int(a, "CodigoTipoCalcIni"), Int(a, "CodigoTipoCalcFim"),
                             Str(a, "TipoContrato"), codEstab, codOutEmp, aClassif);

      // Under GPS break 1 the totals are kept per company, establishment
      // and other company only: every unit's adjustment row meets its total.
      bool achou;
      if (cfg->QuebraGPS() == 1) {
        TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;CodigoOutEmp");
        achou = t.FindKey({codEmp, codEstab, ATipoGPS, o});
      } else {
        TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;ClassifOrgan;CodigoOutEmp");
        achou = t.FindKey({codEmp, codEstab, ATipoGPS, aClassif, o});
      }
      if (achou) {
        t.Edit();
        if (Int(a, "HeDiretor") == 1) {
          // Amounts equal to the cent leave the payroll untouched.
          if (!(R2(dir) == R2(Val(a, "ValorDirAuton")) && R2(ent) == R2(Val(a, "ValorEntFinanc")))) {
            a.Edit();
            // From here the two fields hold differences, new less recorded, and no longer amounts.
            // Later lines use the local `dir` and `ent`.
            Set(a, "ValorDirAuton", R2(dir) - R2(Val(a, "ValorDirAuton")));
            Set(a, "ValorEntFinanc", R2(ent) - R2(Val(a, "ValorEntFinanc")));
            a.Post();
            EspalharAjuste({{"ValorDirAuton", "INSSDIRAUTON"}, {"ValorEntFinanc", "INSSENTFINANC"}},
                           {"ValorDirAuton", "ValorEntFinanc"});
          }
          Somar(t, "ValorEmpresa", dir + ent + Val(a, "ValorAcresSat"));
          Set(t, "IsencaoFilantropica", Val(t, "IsencaoFilantropica") + filant);
          Somar(t, "ValorInssConvenio", Val(a, "ValorInssConvenio"));
        } else {
          struct TPar {
            const char* campo;
            double novo;
          };
          const TPar pares[] = {{"ValorParteEmp", emp},  {"IsencaoFilantropica", filant},
                                {"ValorEntFinanc", ent}, {"ValorParteSat", sat},
                                {"ValorAcresFap", fap},  {"ValorParteTerc", terc}};
          bool iguais = true;
          // One differing amount is enough to turn all six fields into differences; those that
          // agreed simply become 0 and are skipped when spreading.
          for (const TPar& p : pares)
            if (R2(p.novo) != R2(Val(a, p.campo))) iguais = false;
          if (!iguais) {
            a.Edit();
            for (const TPar& p : pares) Set(a, p.campo, R2(R2(p.novo) - R2(Val(a, p.campo))));
            a.Post();
            EspalharAjuste({{"ValorParteEmp", "INSSPARTEEMP"},
                            {"IsencaoFilantropica", "ISENCAOFILANTROPICA"},
                            {"IsencaoConvenios", "VALORINSSCONVENIO"},
                            {"ValorEntFinanc", "INSSENTFINANC"},
                            {"ValorParteSat", "INSSPARTESAT"},
                            {"ValorAcresFap", "ACRESFAP"},
                            {"ValorParteTerc", "INSSPARTETERC"}},
                           {"ValorParteEmp", "ValorEntFinanc", "ValorParteSat", "ValorParteTerc"});
          }
          // ValorAcresSat is the one recorded amount in this sum: it is not recomputed and was not
          // turned into a difference.
          Somar(t, "ValorEmpresa", emp + ent + sat + Val(a, "ValorAcresSat") + fap);
          Set(t, "IsencaoFilantropica", Val(t, "IsencaoFilantropica") + filant);
          Somar(t, "ValorTerceiro", terc + sest);
          Somar(t, "ValorInssConvenio", Val(a, "ValorInssConvenio"));
        }
        if (ValidarPodeGravar())
          t.Post();
        else
          t.Cancel();
      }
      // Saved for each adjustment row, before the next one loads other tax rows.
      AplicarAjusteImpostoCalculo();
    }
  }

  // After the second pass.
  InserirTercPgto(ATipoGPS);
  bool pendente = false;
  double soma = 0;
  if (curOutraEmpPgto05) {
    TnClientDataSet& p = *curOutraEmpPgto05;
    for (p.First(); !p.Eof(); p.Next()) {
      // The query delivers ACUMULADO as 0, so another value means that the payment was marked
      // after loading and is not pending.
      if (Int(p, "ACUMULADO") != 0) continue;
      pendente = true;
      const int origem = Int(p, "GPSORIGEM");
      // Origin 6 makes the run pending but adds nothing to the sum. Origins 1 and 3 add the SAT
      // value alone, and origin 2 adds it to the GPS value: 100.00 and 15.00 count as 115.00.
      if (origem == 6) continue;
      soma += (origem == 1 || origem == 3) ? Val(p, "VALORSAT") : Val(p, "GPSVALOR") + Val(p, "VALORSAT");
    }
  }
  // The row is created even when the sum is 0, as with origin 6 alone, because
  // AdicionarAvulsoNaoPortuario still fills it.
  if (normal && pendente) {
    t.Append();
    t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    t.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
    t.FieldByName("ClassifOrgan")->SetAsString(ultClassif);
    t.FieldByName("AtividadeSimples")->SetAsString(ultAtividade);
    t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
    t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
    t.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
    Set(t, "ValorCompensacaoMObra", 0);
    Set(t, "BaseCompensacao", 0);
    // The second pass left the shared GPS object on the table of its last row. The establishment's
    // own table has to be set again before its codes and rates are used.
    gps->SetCodigoTabGPS(TnDadosCfgEstabMoxSingleton::GetInstance()->CodigoTabGPS());
    gps->SetDataInicial(CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo));
    t.FieldByName("CodigoImposto")->SetAsInteger(gps->CodigoImposto);
    t.FieldByName("VariacaoImposto")->SetAsInteger(gps->VariacaoImposto);
    t.FieldByName("CodigoImpostoTerc")->SetAsInteger(gps->CodigoImpostoTerc);
    t.FieldByName("VariacaoImpostoTerc")->SetAsInteger(gps->VariacaoImpostoTerc);
    Set(t, "ValorEmpresa", R2(soma));
    // Called between Append and Post: it reads the unit and other company of the open row and adds
    // to its fields.
    AdicionarAvulsoNaoPortuario();
    t.Post();
  }
  if (simplesPrev) GerarDebitoSestSenat(ATipoGPS);
  // The configuration decides whether compensations or receipts are inserted first.
  if (cfg->GPSCompensarPrim() == 1) {
    InserirCompINSS(ATipoGPS);
    InserirRecebimento(ATipoGPS);
  } else {
    InserirRecebimento(ATipoGPS);
    InserirCompINSS(ATipoGPS);
  }
}

// A difference is not divided: it goes whole to the first tax row that can take it, and then the
// field is cleared. With -0.03 and rows of 0.02 and 15.00, the first would turn negative and is
// passed over; the second becomes 14.97. If no row can take it, the difference stays in the
// adjustment row.
void TnMoxDPGerarDebitoGPSEmpresa::EspalharAjuste(
    std::initializer_list<std::pair<const char*, const char*>> pares,
    std::initializer_list<const char*> parada) {
  TnClientDataSet& a = *cdsAjusteImpostoCalculo;
  TnClientDataSet& ic = *curImpostoCalculo;
  // Only the fields in `parada` keep the loop going. The others are spread along the way, as long
  // as it lasts.
  auto terminou = [&] {
    for (const char* c : parada)
      if (R2(Val(a, c)) != 0) return false;
    return true;
  };
  for (ic.First(); !ic.Eof() && !terminou(); ic.Next()) {
    for (const auto& [campo, coluna] : pares) {
      const double d = Val(a, campo);
      const double c = Val(ic, coluna);
      const bool fap = std::string_view(coluna) == "ACRESFAP";
      // The FAP increase can be negative, so its column needs only to be nonzero before and after:
      // -5.00 with 0.01 becomes -4.99. The other columns must be positive and may not fall below
      // zero.
      const bool aplica = fap ? (d != 0 && R2(c + d) != 0 && c != 0) : (d != 0 && R2(c + d) >= 0 && c > 0);
      if (!aplica) continue;
      ic.Edit();
      Set(ic, coluna, R2(c + d));
      ic.Post();
      a.Edit();
      // Clearing the field keeps the same difference from being applied again to the next tax row.
      Set(a, campo, 0);
      a.Post();
    }
  }
}

// Writes only when the parameter is "1"; otherwise the adjusted rows stay in memory. It depends on
// the change log of curImpostoCalculo, which must be on while EspalharAjuste edits.
void TnMoxDPGerarDebitoGPSEmpresa::AplicarAjusteImpostoCalculo() {
  if (Trim(Param("pPodeArredondarValores")) != "1" || !curImpostoCalculo) return;
  TnClientDataSet& ic = *curImpostoCalculo;
  if (ic.GetChangeCount() == 0) return;
  static constexpr const char* kColunas[] = {"INSSDIRAUTON",      "INSSPARTEEMP",  "ISENCAOFILANTROPICA",
                                             "VALORINSSCONVENIO", "INSSENTFINANC", "INSSPARTESAT",
                                             "ACRESFAP",          "INSSPARTETERC"};
  static constexpr const char* kChave[] = {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR", "SEQ"};
  std::string sql = "update IMPOSTOCALCULO set ";
  for (std::size_t i = 0; i < std::size(kColunas); ++i)
    sql += std::string(i ? ", " : "") + kColunas[i] + " = :p" + std::to_string(i);
  sql += " where CODIGOEMPRESA = :k0 and CODIGOPERCALCULO = :k1 and CODIGOFUNCCONTR = :k2 and SEQ = :k3";
  // The change records are read by column position, so the positions are looked up once before the
  // loop.
  std::vector<int> posColunas, posChave;
  for (const char* c : kColunas) posColunas.push_back(ic.FieldByName(c)->Index());
  for (const char* c : kChave) posChave.push_back(ic.FieldByName(c)->Index());
  for (const TRowChange& m : ic.GetChanges()) {
    if (m.kind != TRowChange::Modified) continue;
    std::vector<Variant> v;
    // Eight new values come first and four key values after them, matching the order in the
    // statement; the error message relies on it when it reads v[8] to v[11]. The key uses the old
    // values, which identify the row as stored.
    for (int p : posColunas) v.push_back(m.newValues[p]);
    for (int p : posChave) v.push_back(m.oldValues[p]);
    // Exactly one row must be updated. None or several raises an error, and the change log is then
    // not merged.
    if (ExecutarSQLDireto(sql, Variant(v)) != 1)
      throw Exception("Não foi possível gravar o ajuste do imposto do cálculo: Empresa " + v[8].AsString() +
                      ", Período " + v[9].AsString() + ", Contrato " + v[10].AsString() + ", Seq " +
                      v[11].AsString() + ".");
  }
  // Merging empties the log, so that a further call does not send the same changes again.
  ic.MergeChangeLog();
}

// Expects cdsTotal in insert or edit state, with unit and other company filled, and the GPS object
// set to the right table and date. It neither opens nor posts the row.
void TnMoxDPGerarDebitoGPSEmpresa::AdicionarAvulsoNaoPortuario() {
  TnClientDataSet& t = *cdsTotal;
  auto* gps = TnDadosGPSSingleton::GetInstance();
  const std::string classif = Str(t, "ClassifOrgan");
  const int outEmp = Int(t, "CodigoOutEmp");
  auto v = [&](const char* c) { return GetValorOutEmpPgto(classif, outEmp, c); };
  const double b = v("BASESAT");
  Somar(t, "ValorSegurado", T2(v("VALORCP")));
  const double valorSat = v("VALORSAT");
  Somar(t, "ValorEmpresa", T2(valorSat));
  // For these sizes only the insured person's contribution and the recorded SAT value are added.
  if (PorteEhSimples(TnDadosCfgEmpresaMoxSingleton::GetInstance()->PorteEmp())) return;
  Somar(t, "ValorTerceiro", T2(b * gps->PercParteTerc / 100));
  if (EmpresaEhDesonerada())
    Somar(t, "ValorEmpresa", CalcularParteEmpresa(b, outEmp, Int(t, "CodigoEstab"), classif, 0, 0));
  else
    Somar(t, "ValorEmpresa", T2(b * gps->PercParteEmp / 100));
  const double satPct = PegarPercParteSat(), fapPct = PegarPercAcrescFap();
  if (b > 0 && !SatFapZerados()) AnotarPercParteSatUsado(satPct);
  // As in the payroll pass, the FAP is what exceeds the RAT: 2000.00 at 3 per cent is 60.00, and
  // with factor 1.2 the whole is 72.00, leaving 12.00.
  const double s = T2(b * satPct / 100);
  const double f = T2(b * (fapPct * satPct / 100) - s);
  Somar(t, "ValorEmpresa", s + f);
  // The exemption is taken on the recorded SAT value. It lowers the company's amount and is also
  // added to the exemption field, so the total still shows what was waived.
  const double i = T2(valorSat * gps->PercIsencaoFilant / 100);
  Somar(t, "ValorEmpresa", -i);
  Set(t, "IsencaoFilantropica", Val(t, "IsencaoFilantropica") + i);
  const double bcp13 = v("BASECP13"), bfgts = v("BASEFGTS");
  if (bcp13 + bfgts > 0)
    t.FieldByName("Observacao")
        ->SetAsString(Str(t, "Observacao") +
                      "Avulso Não Portuário, BC Previdenciária: " + FormatFloat("###,###,##0.00", bcp13) +
                      " BC FGTS: " + FormatFloat("###,###,##0.00", bfgts));
}

// Sums the withholdings of all payroll rows into a single debit and moves curGPSNorm13 to its end.
// With nothing withheld no row is created.
void TnMoxDPGerarDebitoGPSEmpresa::GerarDebitoSestSenat(int ATipoGPS) {
  TnClientDataSet& f = *curGPSNorm13;
  double soma = 0;
  for (f.First(); !f.Eof(); f.Next()) soma += Val(f, "VALORRETSEST") + Val(f, "VALORRETSENAT");
  soma = R2(soma);
  if (!(soma > 0)) return;
  TnClientDataSet& t = *cdsTotal;
  // The row is appended without looking for an existing one, so that the withholding stays apart
  // from the payroll totals and has its own tax codes.
  t.Append();
  // The debit belongs to the run's company and establishment; the unit,
  // annex, other company and agreement amount stay empty.
  t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
  t.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
  t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
  t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
  t.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
  Set(t, "ValorCompensacaoMObra", 0);
  Set(t, "BaseCompensacao", 0);
  for (const char* c : {"CodigoImposto", "CodigoImpostoTerc"}) t.FieldByName(c)->SetAsInteger(2020);
  for (const char* c : {"VariacaoImposto", "VariacaoImpostoTerc"}) t.FieldByName(c)->SetAsInteger(51);
  Set(t, "ValorTerceiro", soma);
  t.Post();
}

void TnMoxDPGerarDebitoGPSEmpresa::CarregarOutEmpPgto(int ACodigoEmpresa, int ACodigoEstab,
                                                      TDateTime ADataInicial) {
  // The services' GPS values are summed per payment before the join, so
  // that a payment with several services counts its own sums once.
  static const std::string sql =
      "select OEP.CODIGOOUTEMP, OEP.GPSORIGEM, OEP.CODIGOOUTEMPGPS, OEP.CLASSIFORGAN, CAST(0 AS SMALLINT) "
      "ACUMULADO, CAST(SUM(COALESCE(OEP.BASEFGTS, 0)) AS NUMERIC(16,2)) BASEFGTS, "
      "CAST(SUM(COALESCE(OEP.BASECP13, 0)) AS NUMERIC(16,2)) BASECP13, "
      "CAST(SUM(COALESCE(OEPS.GPSVALOR, 0)) AS NUMERIC(16,2)) GPSVALOR, "
      "CAST(SUM(COALESCE(OEP.BASEFGTS, 0) + COALESCE(OEP.BASECP13, 0) + COALESCE(OEP.BASESAT15ANOS, 0) + "
      "COALESCE(OEP.BASESAT20ANOS, 0) + COALESCE(OEP.BASESAT25ANOS, 0)) AS NUMERIC(16,2)) BASESAT, "
      "CAST(SUM(COALESCE(OEP.VALORSAT15ANOS, 0) + COALESCE(OEP.VALORSAT20ANOS, 0) + "
      "COALESCE(OEP.VALORSAT25ANOS, 0)) AS NUMERIC(16,2)) VALORSAT, "
      "CAST(SUM(COALESCE(OEP.VALORCP, 0)) AS NUMERIC(16,2)) VALORCP "
      "from OUTRAEMPPGTO OEP join CFGEMPRESAMOX C on C.CODIGOEMPRESA = OEP.CODIGOEMPRESA "
      "left join (select S.CODIGOEMPRESA, S.CODIGOESTAB, S.COMPET, S.SEQ, SUM(S.GPSVALOR) GPSVALOR from "
      "OUTRAEMPPGTOSERVICO S where S.CODIGOEMPRESA = :pCodigoEmpresa and S.CODIGOESTAB = :pCodigoEstab and "
      "S.COMPET = :pCompet group by S.CODIGOEMPRESA, S.CODIGOESTAB, S.COMPET, S.SEQ) OEPS on "
      "OEPS.CODIGOEMPRESA = OEP.CODIGOEMPRESA and OEPS.CODIGOESTAB = OEP.CODIGOESTAB and OEPS.COMPET = "
      "OEP.COMPET and OEPS.SEQ = OEP.SEQ "
      "where OEP.CODIGOEMPRESA = :pCodigoEmpresa and OEP.CODIGOESTAB = :pCodigoEstab and OEP.COMPET = "
      ":pCompet and OEP.GPSORIGEM in (1, 2, 3, 6) "
      "group by OEP.CODIGOOUTEMP, OEP.GPSORIGEM, OEP.CODIGOOUTEMPGPS, OEP.CLASSIFORGAN";
  // The same three values serve the first load and the refresh. Loading again sets ACUMULADO back
  // to 0 for all payments, which makes them pending again.
  const Variant valores = VarArrayOf({ACodigoEmpresa, ACodigoEstab, Variant::FromDate(ADataInicial)});
  if (!curOutraEmpPgto05)
    curOutraEmpPgto05 = ExecutarSQL(sql, valores);
  else
    RefreshSQL(*curOutraEmpPgto05, valores);
  // Changes to these rows, such as marks in ACUMULADO, are working data of the run and need no
  // change log.
  curOutraEmpPgto05->SetnLogChanges(false);
  curOutraEmpPgto05->SetIndexFieldNames("CodigoOutEmpGps;GPSOrigem;CodigoOutEmp");
}


namespace {

// "a", "a e b", "a, b e c".
std::string JuntarListaTexto(const std::vector<std::string>& itens) {
  std::string r;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    if (i > 0) r += i + 1 == itens.size() ? " e " : ", ";
    r += itens[i];
  }
  return r;
}

}  // namespace

std::string TnMoxDPGerarDebitoGPSEmpresa::JuntarLista(const std::vector<std::string>& AItens) {
  return JuntarListaTexto(AItens);
}

// The answer depends on the table and unit on which the shared objects stand at that moment, so
// both must be positioned on the row in question first. The rule is asked for the last day of the
// month of the table's date.
bool TnMoxDPGerarDebitoGPSEmpresa::SatFapZerados() {
  auto* gps = TnDadosGPSSingleton::GetInstance();
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  return ZerarPercFAPSAT(gps->Tipoenquad, std::to_string(gps->CodigoFPAS), std::to_string(gps->AtivComComitante),
                         gps->PorteEmp, StrToIntDef(Trim(org->AtividadeSimples), 0), gps->CodigoEmpresa(),
                         DateOf(EndOfTheMonth(gps->Data)));
}

// May be called for every payroll row: the full text is the key in FPartesNaoCalculadas, so one
// message appears per establishment, GPS type and cause.
void TnMoxDPGerarDebitoGPSEmpresa::AnotarParteNaoCalculada(int ACodigoEstab, int ATipoGPS,
                                                            const std::string& APartes,
                                                            const std::string& ACausa) {
  std::string texto = "A GPS " + TextoTipoGPS(ATipoGPS) + " de " + FormatDateTime("mm/yyyy", FDataIni) +
                      " da empresa " + std::to_string(FCodigoEmpresa) + ", estabelecimento " +
                      std::to_string(ACodigoEstab) + " saiu sem " + APartes + ": " + ACausa + ".";
  // The rates the CNAE configuration would confirm are missing too.
  const TDateTime data = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  // -1 stands for a missing activity configuration. Size 2 does not get this addition.
  if (PegarPorteEmp(FCodigoEmpresa, data) != 2 && PegarPercAtivFederal(data) == -1)
    texto += " O estabelecimento também não tem a configuração do CNAE (atividade federal com o seu RAT) para "
             "esta data.";
  if (!FPartesNaoCalculadas.insert(texto).second) return;
  MsgTree(0, texto, GetEmpItem());
}

// The phrase continues "A GPS " in the message, hence the leading preposition; a type without a
// text of its own, such as 5, reads "tipo 5".
std::string TnMoxDPGerarDebitoGPSEmpresa::TextoTipoGPS(int ATipoGPS) {
  switch (ATipoGPS) {
    case 1: return "da folha normal";
    case 2: return "do 13º salário";
    case 9: return "da reclamatória trabalhista ou dissídio";
    case 10: return "da folha complementar";
    default: return "tipo " + std::to_string(ATipoGPS);
  }
}
