// TmoxOSefip: the worker record (30) of the current row of the worker
// cursor, with the predicates its rules rest on. Every look-up is a key
// search in a cursor of the run; no statement runs per worker.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"

using namespace pl;

namespace {

const char* const kSemTomador = "00.000.000/0000-00";

// Compares the exact text, so "1" does not match "01"; callers pass a trimmed or normalised code.
bool Entre(const std::string& cat, std::initializer_list<const char*> lista) {
  for (const char* c : lista)
    if (cat == c) return true;
  return false;
}

// Sets the index only when it differs, so repeated searches on the same key do not reorder the
// cursor each time.
void Indexar(TnClientDataSet& ds, const char* indice) {
  if (ds.GetIndexFieldNames() != indice) ds.SetIndexFieldNames(indice);
}

// The cursor's first row of the key (the row becomes current).
bool Achar(TnClientDataSet* ds, const char* indice, std::initializer_list<Variant> chave) {
  // An absent cursor counts as "not found", so callers need no null test of their own. The key may
  // hold fewer values than the index has fields: company and contract alone on the index ending in
  // TIPORESCISAO find the worker's first termination row of whichever type.
  if (!ds) return false;
  Indexar(*ds, indice);
  return ds->FindKey(chave);
}

TDateTime Data(const TnClientDataSet& ds, const char* campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : DateOf(f->AsDateTime());
}

// A range of the cursor, removed on every way out.
class TFaixa {
 public:
  // The index is set before the range because the key values apply to the index fields in order. A
  // key shorter than the index selects all rows sharing those leading values.
  TFaixa(TnClientDataSet* ds, const char* indice, const std::vector<Variant>& chave) : ds_(ds) {
    if (!ds_) return;
    Indexar(*ds_, indice);
    ds_->SetRange(chave, chave);
    ds_->First();
  }
  ~TFaixa() {
    // The cursors are shared by the whole run; a range left in place would hide the other workers'
    // rows from later searches.
    if (ds_) ds_->CancelRange();
  }
  // Copying is barred because the first copy destroyed would cancel a range the other still relies
  // on.
  TFaixa(const TFaixa&) = delete;
  TFaixa& operator=(const TFaixa&) = delete;
  // True for an absent cursor as well as for a range without rows. It looks at the current
  // position, so ask before walking the range; after a full walk it is also true.
  bool Vazia() const { return !ds_ || ds_->Eof(); }
  // Valid only once Vazia has returned false, as the pointer may be null.
  TnClientDataSet& operator*() const { return *ds_; }

 private:
  TnClientDataSet* ds_;
};

// The event bases of a range added to the monthly or the 13th-salary
// remuneration by their structure.
void SomarPorEstrutura(TnClientDataSet& ds, std::initializer_list<const char*> de13,
                       std::initializer_list<const char*> mensais, double& remMes, double& remMes13) {
  // Adds to the totals without clearing them, so callers that want a replacement zero both first.
  // A code in neither list is ignored. With 98.01.01 of 1000 in the monthly list and 98.01.04 of
  // 300 in the 13th list, remMes grows by 1000 and remMes13 by 300.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const std::string e = Trim(ds.FieldByName("CODIGOESTRUT")->AsString());
    const double base = ds.FieldByName("BASEEVENTO")->AsFloat();
    if (Entre(e, de13))
      remMes13 += base;
    else if (Entre(e, mensais))
      remMes += base;
  }
}

}  // namespace

// ---------------------------------------------------------------- predicates

bool TmoxOSefip::VerificaFuncionarioAfastadoLicencaMaternidade(int empresa, int contrato) {
  // Depends on FFuncDem, so step 5 of RegistroTipo30 must have run for the current worker.
  const TDateTime dataDem = cTipo30 ? Data(*cTipo30, "DATADEM") : 0;
  const bool demNoPeriodo = FFuncDem && dataDem != 0 && dataDem >= DataInicial && dataDem <= DataFinal;
  // For a dismissal in the period, or the 13th-salary file, the window opens on 1 January instead
  // of at the period's start. In November, a leave from 1 March to 28 June thus counts for a
  // worker dismissed that month, but not for one still employed.
  const TDateTime ref = demNoPeriodo || FTipoArquivo == TnSefipTipoArquivo::sta13Salario
                            ? StartOfTheYear(DataInicial)
                            : DateOf(DataInicial);
  if (!Achar(cAfastLicencaMaternidade.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {Variant(empresa), Variant(contrato)}))
    return false;
  const TnClientDataSet& a = *cAfastLicencaMaternidade;
  const TDateTime fim = Data(a, "DATATERMINO");
  return Data(a, "DATAAFAST") <= DataFinal && (fim == 0 || fim >= ref);
}

bool TmoxOSefip::VerificaFuncionarioAfastadoLicencaMaternidadeNaCompet(int empresa, int contrato) {
  if (!Achar(cAfastLicencaMaternidade.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {Variant(empresa), Variant(contrato)}))
    return false;
  const TnClientDataSet& a = *cAfastLicencaMaternidade;
  const TDateTime fim = Data(a, "DATATERMINO");
  // Two spans overlap when each starts no later than the other ends. An end date of 0 means the
  // leave is still open, so it reaches any period that follows its start.
  return Data(a, "DATAAFAST") <= DataFinal && (fim == 0 || fim >= DateOf(DataInicial));
}

bool TmoxOSefip::VerificarFuncionarioAfastadoAuxDoenca(int empresa, int contrato) {
  if (!Achar(cAfastAuxDoenca.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {Variant(empresa), Variant(contrato)}))
    return false;
  const TnClientDataSet& a = *cAfastAuxDoenca;
  const TDateTime fim = Data(a, "DATATERMINO");
  return Data(a, "DATAAFAST") <= DataFinal && (fim == 0 || fim >= DateOf(DataInicial));
}

bool TmoxOSefip::VerificarFuncionarioAfastadoAuxDoencaDiasLicMedicaNaCompet(int empresa, int contrato) {
  if (!Achar(cAfastAuxDoenca.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {Variant(empresa), Variant(contrato)}))
    return false;
  const TnClientDataSet& a = *cAfastAuxDoenca;
  const int dias = a.FieldByName("DIASLICMEDICA")->AsInteger();
  // Without at least one day of medical leave there is no last day to work out below.
  if (dias < 1) return false;
  const TDateTime mes = StartOfTheMonth(DataInicial), inicio = Data(a, "DATAAFAST");
  // The first day counts, hence the minus 1: 15 days from 20 October end on 3 November, so both
  // October and November match.
  return StartOfTheMonth(inicio) == mes || StartOfTheMonth(inicio + dias - 1) == mes;
}

bool TmoxOSefip::VerificarFuncionarioAfastadoAcidenteTrabalho(int empresa, int contrato) {
  TnClientDataSet* a = cAfastSerMilitarAcidentTrabalho.get();
  if (!Achar(a, "CODIGOEMPRESA;CODIGOFUNCCONTR", {Variant(empresa), Variant(contrato)})) return false;
  // A worker may have several leave rows here. The index keeps them together, so the walk starts
  // at the row found and stops at the first row of another contract.
  for (; !a->Eof() && a->FieldByName("CODIGOEMPRESA")->AsInteger() == empresa &&
         a->FieldByName("CODIGOFUNCCONTR")->AsInteger() == contrato;
       a->Next())
    if (Trim(a->FieldByName("TIPOSIT")->AsString()) == "04") return true;
  return false;
}

bool TmoxOSefip::VerificarExistenciaOutrosContratos(int indicador, int empresa, int contrato,
                                                    std::int64_t remuneracoes) {
  // Without the indicator none of the other conditions is looked at.
  if (indicador < 1) return false;
  // remuneracoes is in cents, and the limit of 2 keeps out the single cent RegistroTipo30 puts in
  // for a suspended contract without pay.
  return VerificarFuncContrMultVinculado(empresa, contrato) || remuneracoes >= 2 ||
         VerificarFuncionarioAfastadoAuxDoenca(empresa, contrato) ||
         FTipoArquivo == TnSefipTipoArquivo::sta13Salario ||
         (cTipo30 && CategoriaTipo30(cTipo30->FieldByName("CATEGORIA")->AsString()) == "26");
}

bool TmoxOSefip::EhCategoriaESocialIntermitente() const {
  return cTipo30 && cTipo30->FieldByName("CATEGESOCIAL")->AsInteger() == 111;
}

int TmoxOSefip::FormaGerarBaseInssSefip() {
  // A negative value means the option has not been read yet. The first call runs the query and
  // later calls reuse the result; a missing row or a null gives 0.
  if (FFormaGerarBaseInssSefip < 0) {
    auto op = ExecutarSQL("SELECT FORMAGERARBASEINSSSEFIP FROM OPCAOSISTEMA");
    FFormaGerarBaseInssSefip = op->Eof() || op->FieldByName("FORMAGERARBASEINSSSEFIP")->IsNull()
                                   ? 0
                                   : op->FieldByName("FORMAGERARBASEINSSSEFIP")->AsInteger();
  }
  return FFormaGerarBaseInssSefip;
}

void TmoxOSefip::AcumularRemuneracaoMensal() {
  // Sums every row the cursor shows, so a range on the worker must be active; without it the other
  // workers' terminations would be added too. The totals are added to, not restarted.
  for (cRescisao1->First(); !cRescisao1->Eof(); cRescisao1->Next()) {
    ARemMes += cRescisao1->FieldByName("REMMES")->AsFloat();
    ARemMes13 += cRescisao1->FieldByName("REMMES13")->AsFloat();
  }
}

void TmoxOSefip::VerificarAcumuloRemuneracaoMensal() {
  // The key leaves out TIPORESCISAO, so the range covers all of the worker's termination types.
  TFaixa faixa(cRescisao1.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;TIPORESCISAO",
               {Variant(ACodigoEmpresa), Variant(ACodigoFuncContr)});
  if (faixa.Vazia()) return;
  // For taxes 650 and 660 the first row of the range decides: if its two amounts do not add up to
  // more than zero, nothing is accumulated. For other taxes the rows are summed regardless.
  if (!ehImposto650660() ||
      (*faixa).FieldByName("REMMES")->AsFloat() + (*faixa).FieldByName("REMMES13")->AsFloat() > 0)
    AcumularRemuneracaoMensal();
}

namespace {

// The cursor's current row is the worker's.
bool DoTrabalhador(const TnClientDataSet* ds, int empresa, int contrato) {
  return ds && !ds->Eof() && ds->FieldByName("CODIGOEMPRESA")->AsInteger() == empresa &&
         ds->FieldByName("CODIGOFUNCCONTR")->AsInteger() == contrato;
}

}  // namespace

// The worker's rows of cRescisao1 and cFuncPerCalc13 are current (the
// callers search them first); another worker's row counts as none.
bool TmoxOSefip::VerificarPgtoRemMes13ComIndenizadoForaMes12() {
  if (MonthOf(DataInicial) != 12 || !DoTrabalhador(cRescisao1.get(), ACodigoEmpresa, ACodigoFuncContr) ||
      !DoTrabalhador(cFuncPerCalc13.get(), ACodigoEmpresa, ACodigoFuncContr))
    return false;
  const double inden = cRescisao1->FieldByName("REMMES13INDEN")->AsFloat();
  const double rem = cRescisao1->FieldByName("REMMES13")->AsFloat();
  auto noPeriodo = [&](const char* c) {
    const TDateTime d = Data(*cTipo30, c);
    return d != 0 && d >= DataInicial && d <= DataFinal;
  };
  // One positive amount is enough, together with a dismissal or a complementary payment dated in
  // the period and calculation type 23.
  return (inden > 0 || rem > 0) && (noPeriodo("DATADEM") || noPeriodo("DATAPGTORESCCOMPL")) &&
         cFuncPerCalc13->FieldByName("CODIGOTIPOCALC")->AsInteger() == 23;
}

bool TmoxOSefip::VerificarPgtoRemMes13SemIndenizado() {
  if (MonthOf(DataInicial) != 12 || !DoTrabalhador(cRescisao1.get(), ACodigoEmpresa, ACodigoFuncContr) ||
      !DoTrabalhador(cFuncPerCalc13.get(), ACodigoEmpresa, ACodigoFuncContr))
    return false;
  const double inden = cRescisao1->FieldByName("REMMES13INDEN")->AsFloat();
  const double rem = cRescisao1->FieldByName("REMMES13")->AsFloat();
  auto noPeriodo = [&](const char* c) {
    const TDateTime d = Data(*cTipo30, c);
    return d != 0 && d >= DataInicial && d <= DataFinal;
  };
  // One zero amount is enough, so with 0 and 500 both this test and
  // VerificarPgtoRemMes13ComIndenizadoForaMes12 hold. RegistroTipo30 asks the other one first, and
  // this one then decides only when neither amount is positive.
  return (inden == 0 || rem == 0) && (noPeriodo("DATADEM") || noPeriodo("DATAPGTORESCCOMPL")) &&
         cFuncPerCalc13->FieldByName("CODIGOTIPOCALC")->AsInteger() == 23;
}

bool TmoxOSefip::VerificarDemissaoForaMes12MesmoAnoCompetencia() {
  // Any termination row of the worker settles the answer at once, before dates are compared. The
  // search also moves cRescisao1.
  if (Achar(cRescisao1.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;TIPORESCISAO",
            {Variant(ACodigoEmpresa), Variant(ACodigoFuncContr)}))
    return true;
  if (!DoTrabalhador(cFuncPerCalc13.get(), ACodigoEmpresa, ACodigoFuncContr)) return false;
  const TDateTime dem = Data(*cTipo30, "DATADEM"), pgto = Data(*cTipo30, "DATAPGTORESCCOMPL");
  auto noPeriodo = [&](TDateTime d) { return d != 0 && d >= DataInicial && d <= DataFinal; };
  const std::string ano = ACompetChar.substr(0, 4);
  // The payment may fall in the period while the dismissal came earlier: dismissed 10 October and
  // paid in December of the same year passes, whereas a dismissal in December itself fails the
  // month test.
  return (noPeriodo(dem) || noPeriodo(pgto)) && cFuncPerCalc13->FieldByName("CODIGOTIPOCALC")->AsInteger() == 23 &&
         dem != 0 && MonthOf(dem) <= 11 && std::to_string(YearOf(dem)) == ano;
}

// ---------------------------------------------------------------- record 30

void TmoxOSefip::InscricaoEmpresaTipo10(int& tipo, std::string& inscricao) const {
  const int t = cTipo10->FieldByName("TIPOINSCR")->AsInteger();
  tipo = t - 1;
  const std::string digitos = LimparStrToInteger(cTipo10->FieldByName("INSCRFEDERAL")->AsString());
  // Type 2 is zero-filled to 14 digits; other types are zero-filled to 12 and then blank-filled on
  // the left to 14. Twelve digits of type 1 therefore come out as two blanks plus the digits, with
  // tipo 0. cTipo10 must be on the company's row.
  inscricao = PreencherEsquerda(PreencherEsquerda(digitos, t == 2 ? 14 : 12, "0"), 14, " ");
}

// Handles the current row of cTipo30 without advancing it. The steps build on one another: step 5
// sets FFuncDem and the remuneration that steps 8 to 12 read, and later steps deliberately
// overwrite amounts set by earlier ones.
bool TmoxOSefip::RegistroTipo30() {
  // 1.
  FFuncDem = false;
  // Cleared before the early return, so no total of the previous worker survives a call that finds
  // no row.
  ARemMes = 0;
  ARemMes13 = 0;
  if (!AEofTipo10 || !AEofTipo30) return false;
  const TnClientDataSet& t = *cTipo30;
  auto v = [&](const char* c) { return t.FieldByName(c)->AsFloat(); };
  auto s = [&](const char* c) { return t.FieldByName(c)->AsString(); };
  auto cents = [](double x) { return CentavosTipo30(x); };
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  const bool mensal = !arquivo13;
  // Decides which cursors supply the adjustments: when true, those keyed by company and contract;
  // otherwise the apportioned ones, which also need AInsFedOutEmpStr in the key.
  const bool proprio = AInsFedOutEmpStr == kSemTomador;
  auto noPeriodo = [&](TDateTime d) { return d != 0 && d >= DataInicial && d <= DataFinal; };

  // 2. The worker.
  if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 30...", 0);
  AValorINSS = 0;
  // These members must be set before the predicates run, as several of them read the worker from
  // here and not from parameters. A contract of 0 marks a self-employed worker.
  ACodigoFuncContr = t.FieldByName("CODIGOFUNCCONTR")->AsInteger();
  ACodigoEstab = t.FieldByName("CODIGOESTAB")->AsInteger();
  ACodigoEmpresa = t.FieldByName("CODIGOEMPRESA")->AsInteger();
  const Variant e(ACodigoEmpresa), c(ACodigoFuncContr);
  int indicador = t.FieldByName("TIPOOUTRO")->AsInteger();
  // Another contract on file, or several apportionments in the competence, forces the indicator to
  // 1 whatever the row's TIPOOUTRO says.
  if ((ACodigoFuncContr != 0 && Achar(curFuncOutroContr.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c})) ||
      FuncionarioTemMultiplosRateiosNaCompet(ACodigoEmpresa, ACodigoFuncContr))
    indicador = 1;
  const std::string quem = "Empresa " + std::to_string(ACodigoEmpresa) + ", estabelecimento " +
                           std::to_string(ACodigoEstab) + ", " +
                           (ACodigoFuncContr ? "contrato " + std::to_string(ACodigoFuncContr)
                                             : "autônomo " + Trim(s("NOME")));

  // 3. Identification: the company as in record 10.
  TXRegistroTipo30 r;
  InscricaoEmpresaTipo10(r.TipoInscrEmpresa, r.InscrEmpresa);
  InscricaoTomadorTipo30(t.FieldByName("TIPOINSCR")->AsInteger(), s("INSCRFEDERAL"), AGerarProdutorRural,
                         r.TipoInscrTomador, r.InscrTomador);
  r.Inscricao = s("INSCRICAO");
  r.Categoria = s("CATEGORIA");
  const std::string cat = CategoriaTipo30(r.Categoria);

  // 4. Admission and option dates of successive rows of one worker.
  r.DataAdm = Data(t, "DATAADM");
  r.DataOpcaoFGTS = Data(t, "DATAOPCAOFGTS");
  {
    // The key joins company, service taker, worker and category. The worker's number is reduced to
    // digits and zero-filled to 11, so punctuation or missing leading zeros do not make one worker
    // look like two.
    const std::string prefixo = std::to_string(r.TipoInscrEmpresa) + r.InscrEmpresa + r.TipoInscrTomador +
                                r.InscrTomador +
                                PreencherEsquerda(LimparStrToInteger(Trim(r.Inscricao)), 11, "0") + cat;
    DatasAdmissaoTipo30(prefixo, FDataAdm, FDataOpcaoFgts, ARegistroAnterior, r.DataAdm, r.DataOpcaoFGTS);
  }
  r.Nome = s("NOME");
  r.NumeroCTPS = s("NUMEROCTPS");
  r.SerieCTPS = s("SERIECTPS");
  r.DataNasc = Data(t, "DATANASC");
  r.CBO = s("CBO");
  const TDateTime dataDem = Data(t, "DATADEM");

  // 5. Remuneration (fields 16 and 17).
  double indeniz13 = 0;
  if (mensal) {
    // Categories 11 and 12 take the INSS base unconditionally, the second list only when the row
    // has an admission date. Category 13 without that date falls to the FGTS bases in the else
    // branch.
    const bool grupoBase = Entre(cat, {"11", "12"}) ||
                           (Entre(cat, {"13", "17", "18", "19", "20", "21", "24", "25", "26"}) &&
                            !t.FieldByName("DATAADM")->IsNull());
    if (grupoBase) {
      r.RemSem13Sal = cents(Entre(cat, {"17", "18"}) ? v("BASEINSSFUNC") : v("BASEINSS"));
      // A zero remuneration with a suspended contract is reported as one cent; without such a
      // suspension it stays zero.
      if (r.RemSem13Sal == 0 && Achar(cAfastSuspContrTrab.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}))
        r.RemSem13Sal = 1;
      if (Entre(cat, {"12", "19", "20", "21"}))
        FFuncDem = Achar(cRescisao2.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}) &&
                   Trim(cRescisao2->FieldByName("TIPOAFASTSEFIP")->AsString()) == "H";
    } else {
      ARemMes = v("BASEFGTSNORM");
      ARemMes13 = v("BASEFGTS13") - v("BASEFGTS13_23");
      // Option 0 takes the indemnified 13th salary out of the base. The amount is kept in
      // indeniz13 because steps 11 and 12 subtract it again from other bases.
      if (FormaGerarBaseInssSefip() == 0) {
        if (Achar(CurRescisaoIndeniz13.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}))
          indeniz13 = CurRescisaoIndeniz13->FieldByName("VALOREVENTO")->AsFloat();
        ARemMes13 -= indeniz13;
      }
      if (FTipoArquivo == TnSefipTipoArquivo::staNormalComplementar && ehImposto650660() && ACodigoImposto == 660 &&
          Achar(cRescisao1.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;TIPORESCISAO", {e, c, Variant(5)}))
        ARemMes13 -= cRescisao1->FieldByName("REMMES13INDEN")->AsFloat();
      // Dismissed in the period.
      const bool dem = noPeriodo(dataDem) || (ACodigoImposto == 650 ? noPeriodo(Data(t, "DATAHOMOLG"))
                                                                    : noPeriodo(Data(t, "DATAPGTORESCCOMPL")));
      if (dem) {
        FFuncDem = true;
        // Termination amounts enter only in the establishment this check accepts, and only if the
        // worker has a termination row. FFuncDem is already set either way.
        if (VerificarEstabUltimoFuncLocal(ACodigoEmpresa, ACodigoFuncContr, ACodigoEstab) &&
            Achar(cRescisao1.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;TIPORESCISAO", {e, c})) {
          TFaixa r4(cRescisao4.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c});
          if (ACodigoImposto == 660 && Entre(cat, {"01", "02", "03", "04", "05", "06", "07"}) && !r4.Vazia()) {
            // The structure sums replace the FGTS bases loaded above, so both totals restart from
            // zero.
            ARemMes = ARemMes13 = 0;
            SomarPorEstrutura(*r4, {"98.01.04", "98.01.17", "98.01.05", "98.01.09", "98.01.15"},
                              {"98.01.01", "98.01.03", "98.01.08", "98.01.16"}, ARemMes, ARemMes13);
          } else {
            VerificarAcumuloRemuneracaoMensal();
            // Here the termination has to be split by service taker. If the apportionment has rows
            // for this one, they replace the totals; if not, the accumulated totals stand.
            if (FormaGerarBaseInssSefip() == 0 && !proprio) {
              TFaixa rat(cRescisaoRateio.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;INSCRFEDERAL",
                         {e, c, Variant(AInsFedOutEmpStr)});
              if (!rat.Vazia()) {
                ARemMes = ARemMes13 = 0;
                SomarPorEstrutura(*rat, {"98.01.04", "98.01.17", "98.01.05", "98.01.11", "98.01.13"},
                                  {"98.01.01", "98.01.03", "98.01.10", "98.01.12"}, ARemMes, ARemMes13);
              }
            }
            if (FormaGerarBaseInssSefip() != 0) {
              // Searched again because the accumulation above walked the cursor away from the
              // worker's first row.
              if (Achar(cRescisao1.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;TIPORESCISAO", {e, c})) {
                ARemMes += cRescisao1->FieldByName("REMMESINDEN")->AsFloat();
                ARemMes13 += cRescisao1->FieldByName("REMMES13INDEN")->AsFloat();
              }
              const bool c660 = ACodigoImposto == 660;
              // The lists are named variables because a copied initializer_list only points to the
              // original's array, which must still exist when the sum runs.
              std::initializer_list<const char*> de13 = {"98.01.04", "98.01.17", "98.01.05", "98.01.11",
                                                         "98.01.14", "98.01.13", "98.01.06"};
              std::initializer_list<const char*> de13Sem06 = {"98.01.04", "98.01.17", "98.01.05",
                                                              "98.01.11", "98.01.14", "98.01.13"};
              std::initializer_list<const char*> mes = {"98.01.01", "98.01.03", "98.01.10", "98.01.12", "98.01.02"};
              std::initializer_list<const char*> mesSem02 = {"98.01.01", "98.01.03", "98.01.10", "98.01.12"};
              TFaixa aviso(proprio ? cAvisoIndenizado.get() : cAvisoIndenizadoRat.get(),
                           proprio ? "CODIGOEMPRESA;CODIGOFUNCCONTR" : "CODIGOEMPRESA;CODIGOFUNCCONTR;INSCRFEDERAL",
                           proprio ? std::vector<Variant>{e, c} : std::vector<Variant>{e, c, Variant(AInsFedOutEmpStr)});
              if (!aviso.Vazia()) {
                // Rows of indemnified notice override all that was accumulated so far, including
                // the indemnified amounts just added. Tax 660 leaves out 98.01.06 and 98.01.02.
                ARemMes = ARemMes13 = 0;
                SomarPorEstrutura(*aviso, c660 ? de13Sem06 : de13, c660 ? mesSem02 : mes, ARemMes, ARemMes13);
              }
            }
          }
        }
      }
      r.RemSem13Sal = cents(ARemMes);
      if (r.RemSem13Sal == 0 && Achar(cAfastSuspContrTrab.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}))
        r.RemSem13Sal = 1;
      if (Entre(cat, {"01", "02", "03", "04", "05", "06", "07", "11", "12", "19", "20", "21", "26"}))
        r.Rem13Sal = cents(ARemMes13);
    }
  }

  // 6. INSS of the worker.
  if (MonthOf(DataInicial) == 12 && arquivo13)
    AValorINSS = v("VALORINSS13");
  else if (!VerificarFuncionarioAfastadoAuxDoenca(ACodigoEmpresa, ACodigoFuncContr))
    AValorINSS = v("VALORINSS") + v("VALORINSS13");
  // 7. The INSS adjustment of the monthly files.
  auto ajusteINSS = [&] {
    // The adjustment works on whatever AValorINSS holds. The first case subtracts while the other
    // two replace, so a second call needs the full amount restored first: 130 less 30 gives 100,
    // but calling again would give 70.
    if (!mensal) return;
    if (proprio) {
      if (Achar(cImpostoCalculoFunc.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}))
        AValorINSS -= cImpostoCalculoFunc->FieldByName("VALORINSS13")->AsFloat();
    } else if (Trim(s("EMITIRCARNE")) == "1" && cat == "24") {
      AValorINSS = v("CONTRIBTERC");
    } else if (Achar(cImpostoCalculoFuncRat.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;INSCRFEDERAL",
                     {e, c, Variant(AInsFedOutEmpStr)})) {
      AValorINSS = cImpostoCalculoFuncRat->FieldByName("VALORINSS")->AsFloat();
    }
  };

  // 8. Occurrence and discounted INSS.
  const std::string agente = Trim(s("AGENTENOCIVO"));
  const std::int64_t remuneracoes = r.RemSem13Sal + r.Rem13Sal;
  const bool varios = VerificarExistenciaOutrosContratos(indicador, ACodigoEmpresa, ACodigoFuncContr, remuneracoes);
  const TnOcorrenciaTipo30 oc =
      OcorrenciaTipo30(cat, agente, indicador, varios, Trim(s("JAEXPOSTO")) == "1", remuneracoes);
  // Must come before the discount is chosen below, which copies AValorINSS into the record.
  if (!agente.empty() &&
      Entre(cat, {"01", "03", "04", "05", "06", "07", "11", "12", "19", "20", "21", "24", "25", "26"}))
    ajusteINSS();
  r.Ocorrencia = oc.Ocorrencia;
  if (oc.Desconto == TnOcorrenciaTipo30::dsINSS) {
    r.ValorDescSegurado = cents(AValorINSS);
  } else if (oc.Desconto == TnOcorrenciaTipo30::dsContribTerc) {
    r.ValorDescSegurado = cents(v("CONTRIBTERC"));
    AValorINSS = v("CONTRIBTERC");
  }
  // Only adds a notice naming the worker; the record is still written.
  if (oc.SemAdicionais) {
    FAvisos->AddTituloMensagem(
        "Funcionários sem informação no cadastro de Adicionais, favor acessar a rotina: Funcionários \\ Históricos "
        "\\ Adicionais, e verificar os funcionários a baixo:",
        ntMsgAviso);
    FAvisos->AddAviso("", ACodigoEmpresa, ACodigoFuncContr);
  }

  // 9. Leaves and collection codes.
  if (mensal) {
    if (Achar(cAfastLicencaMaternidade.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c})) {
      const TnClientDataSet& a = *cAfastLicencaMaternidade;
      const int tipoSit = a.FieldByName("TIPOSIT")->AsInteger();
      // The column may be absent from the company cursor, hence FindField first; absent counts as
      // 0.
      const int enquad = cTipo10->FindField("TIPOENQUAD") ? cTipo10->FieldByName("TIPOENQUAD")->AsInteger() : 0;
      if (tipoSit == 6 && enquad == 4) {
        r.Ocorrencia = "05";
        auto noMes = [&](TDateTime d) { return d != 0 && StartOfTheMonth(d) == StartOfTheMonth(DataInicial); };
        // In the month the leave starts or ends the worker's INSS is added to the discount; in the
        // months between, the discount is cleared.
        if (noMes(Data(a, "DATAAFAST")) || noMes(Data(a, "DATATERMINO")))
          r.ValorDescSegurado += cents(v("VALORINSS"));
        else
          r.ValorDescSegurado = 0;
      } else if (tipoSit == 14 && cat == "06") {
        r.ValorDescSegurado += cents(v("VALORINSS"));
      }
    }
    if (cat == "17" || cat == "18") {
      r.Ocorrencia = "05";
      r.ValorDescSegurado += cents(v("VALORINSS"));
    }
  }
  // Taxes 650 and 660 discard the discount built up so far, so these lines must follow the leave
  // rules. The block for periods from November 2020 can still set it again.
  if (ACodigoImposto == 650) r.ValorDescSegurado = cents(v("VALORINSS") + v("VALORINSS13"));
  if (ACodigoImposto == 660) r.ValorDescSegurado = 0;
  r.BaseCalcRevSocial = 0;
  if (mensal && Achar(cAfastSerMilitarAcidentTrabalho.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}))
    r.BaseCalcRevSocial = cents(v("BASEINSS"));
  // Applies to periods from November 2020 on; October 2020 still skips the block.
  if (StartOfTheMonth(DataInicial) >= EncodeDate(2020, 11, 1)) {
    const bool dias = VerificarFuncionarioAfastadoAuxDoencaDiasLicMedicaNaCompet(ACodigoEmpresa, ACodigoFuncContr);
    const bool acidente = VerificarFuncionarioAfastadoAcidenteTrabalho(ACodigoEmpresa, ACodigoFuncContr);
    if (dias || acidente || VerificaFuncionarioAfastadoLicencaMaternidade(ACodigoEmpresa, ACodigoFuncContr)) {
      r.Ocorrencia = "05";
      // Restores the full amount, since ajusteINSS may already have reduced it in step 8.
      AValorINSS = v("VALORINSS") + v("VALORINSS13");
      ajusteINSS();
      r.ValorDescSegurado = cents(AValorINSS);
      // A leave found only through the window from 1 January gives occurrence 05 but leaves the
      // base as it was; the base needs a leave that reaches the period itself.
      if (dias || acidente || VerificaFuncionarioAfastadoLicencaMaternidadeNaCompet(ACodigoEmpresa, ACodigoFuncContr))
        r.BaseCalcRevSocial = cents(v("BASEINSS"));
    }
  }

  // 10, 11. 13th-salary bases.
  if (Entre(cat, {"01", "02", "04", "06", "07", "12", "19", "20", "21", "26"})) {
    const bool dezembro = MonthOf(DataInicial) == 12;
    bool segue = true;
    // Outside December, or in the 13th-salary file, a worker not dismissed is finished here: the
    // 13th-salary file reports BASEINSS13, a monthly file nothing. Dismissed workers, and all
    // workers in a monthly December file, go on.
    if (!dezembro || arquivo13) {
      if (!FFuncDem) {
        if (arquivo13) r.BaseCalc13Compet = cents(v("BASEINSS13"));
        segue = false;
      }
    }
    if (segue && FFuncDem && noPeriodo(dataDem)) {
      // 11. Dismissed in the period.
      const TDateTime adm = r.DataAdm, jan1 = StartOfTheYear(DataInicial);
      TDateTime ref = adm;
      // Counting starts at the later of admission and 1 January. Admitted in 2018 and dismissed on
      // 12 January 2021, the worker has 12 days in the year; with DIASAVO13SAL at 15 the base
      // becomes zero.
      if (adm < jan1) {
        ref = dataDem < jan1 ? IncYear(jan1, -1) : jan1;
        if (ref < adm) ref = adm;
      }
      r.BaseCalc13Compet = cents(v("BASEINSS13") - indeniz13);
      // Without a union row the minimum is 0 days, so the two tests below clear nothing.
      const int diasAvo =
          Achar(cFuncSind.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c}) ? cFuncSind->FieldByName("DIASAVO13SAL")->AsInteger() : 0;
      // Both end days count, hence the plus 1: 20 to 30 November is 11 days, below a minimum of
      // 15.
      if (dataDem - adm + 1 < diasAvo)
        r.BaseCalc13Compet = 0;
      else if (dataDem - ref + 1 < diasAvo && v("BASEINSS13") > 0)
        r.BaseCalc13Compet = 0;
      // Besides answering the question, this leaves cFuncPerCalc13 on the worker's row, which the
      // three predicates below depend on.
      const bool perCalc13 = Achar(cFuncPerCalc13.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c});
      if (mensal && v("BASEFGTS13COMPL") > 0) {
        if (perCalc13) {
          r.BaseCalc13Compet = cents(v("BASEFGTS13COMPL"));
          // With BASEINSS13 3000, BASEFGTS13 1200 and BASEFGTS13COMPL 1000, type 23 gives 1800 and
          // other types 2000, both stored in cents.
          r.BaseCalc13GPS = cFuncPerCalc13->FieldByName("CODIGOTIPOCALC")->AsInteger() == 23
                                ? cents(v("BASEINSS13") - v("BASEFGTS13"))
                                : cents(v("BASEINSS13")) - r.BaseCalc13Compet;
        }
      } else if (mensal && perCalc13) {
        // The result is ignored on purpose: the call only positions the cursor, and the predicates
        // check for themselves that the current row is the worker's.
        Achar(cRescisao1.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;TIPORESCISAO", {e, c});
        const bool fgts13 = Achar(cFGTS13Sal.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c});
        const double base13 = fgts13 ? cFGTS13Sal->FieldByName("BASEEVENTO")->AsFloat() : 0;
        const double resto = v("BASEINSS13") - (v("BASEFGTS13") + v("BASEFGTS13ADTO"));
        if (VerificarPgtoRemMes13ComIndenizadoForaMes12()) {
          if (fgts13) r.BaseCalc13Compet = cents(base13);
          // With a remainder of 2000 and a 13th FGTS base of 1500, the competence base is 150000
          // cents and the GPS base 50000.
          r.BaseCalc13GPS = cents(resto) - r.BaseCalc13Compet;
          // The competence base never drops below one cent on this path, and when it sits at that
          // minimum the GPS base is cleared.
          if (r.BaseCalc13Compet < 1) r.BaseCalc13Compet = 1;
          if (r.BaseCalc13Compet == 1) r.BaseCalc13GPS = 0;
        } else if (VerificarPgtoRemMes13SemIndenizado()) {
          r.BaseCalc13Compet = 1;
          r.BaseCalc13GPS = 0;
        } else if (VerificarDemissaoForaMes12MesmoAnoCompetencia()) {
          r.BaseCalc13Compet = cents(resto);
          if (r.BaseCalc13Compet < 1) r.BaseCalc13Compet = 1;
          if (r.BaseCalc13Compet == 1)
            r.BaseCalc13GPS = 0;
          else if (v("BASEFGTS13_23") == 0 && fgts13)
            r.BaseCalc13GPS = cents(v("BASEINSS13") - base13);
        } else {
          r.BaseCalc13Compet = 1;
        }
      }
    } else if (segue) {
      // Reached by dismissed workers whose dismissal date lies outside the period, and by active
      // workers in a monthly December file. The first group, like tax 650 in the complementary
      // file, reports the whole BASEINSS13 and no GPS base.
      if ((FTipoArquivo == TnSefipTipoArquivo::staNormalComplementar && ACodigoImposto == 650) || FFuncDem) {
        r.BaseCalc13Compet = cents(v("BASEINSS13"));
        r.BaseCalc13GPS = 0;
      } else {
        r.BaseCalc13Compet = cents(v("BASEFGTS13COMPL"));
        if (r.BaseCalc13Compet > 0 && cat != "02") {
          const double acidente = Achar(cFGTS13SalAcidente.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", {e, c})
                                      ? cFGTS13SalAcidente->FieldByName("VALOREVENTO")->AsFloat()
                                      : 0;
          // What remains of the 13th FGTS bases after the complement and the accident amount;
          // category 02 gets none.
          r.BaseCalc13GPS = cents(v("BASEFGTS13") + v("BASEFGTS13ADTO") - v("BASEFGTS13COMPL") - acidente);
        }
        if (r.BaseCalc13GPS == 0 && v("BASEFGTS13COMPL") > 0 && dezembro) r.BaseCalc13GPS = 1;
      }
    }
  }

  // 12. Final adjustments.
  AjustarFinaisTipo30(r, ACodigoImposto, t.FieldByName("CATEGESOCIAL")->AsInteger(), FFuncDem, v("VALORINSS"),
                      v("VALORINSS13"));
  // Comes after the final adjustments so that an intermittent worker's own base prevails over
  // them, except for the four taxes excluded here.
  if (EhCategoriaESocialIntermitente() && ACodigoImposto != 150 && ACodigoImposto != 155 && ACodigoImposto != 650 &&
      ACodigoImposto != 660)
    r.BaseCalc13Compet = cents(v("BASEINSS13FUNC") - indeniz13);

  // 13. Rounding data and the line.
  if (!Report) {
    // The rounding data goes out in currency units as read from the row, not in the cents used for
    // the record.
    if (!FEhFGTSDigital) {
      TnFGTSTrabalhadorSefip f;
      f.Inscricao = r.Inscricao;
      f.CodigoEmpresa = ACodigoEmpresa;
      f.CodigoFuncContr = ACodigoFuncContr;
      f.BaseFGTSNorm = v("BASEFGTSNORM");
      f.BaseFGTS13 = v("BASEFGTS13");
      f.BaseFGTS13_23 = v("BASEFGTS13_23");
      f.ValorFGTSNorm = v("VALORFGTSNORM");
      f.ValorFGTS13 = v("VALORFGTS13");
      f.ValorFGTS13_23 = v("VALORFGTS13_23");
      f.ValorAdicFGTSNorm = v("VALORADICFGTSNORM");
      f.ValorAdicFGTS13 = v("VALORADICFGTS13");
      f.PercFGTS = v("PERCFGTS");
      f.PercAdicFGTS = v("PERCADICFGTS");
      RegistrarArredSefip(f, APorteEmp, Compet, AListPercBase, AListArredSefip);
    }
    ALinha = MontarLinhaTipo30(r, quem);
    GravarLinha("30", quem);
    // The worker's records 32 repeat the fields of this line.
    FLinhaTipo30 = ALinha;
    // Kept in a member because the cursor will have moved on when later code asks for this
    // worker's category.
    ACategESocialTipo30 = t.FieldByName("CATEGESOCIAL")->AsInteger();
  }
  // True means a row was handled, even when Report is set and no line was written.
  return true;
}
