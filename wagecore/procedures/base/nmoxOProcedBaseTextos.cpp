// The texts that explain an event's value (the formula with the names of
// the quantities, the same expression with the employee's numbers) and the
// ready-made lines procedures add to the memory of calculation.
#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace {

std::string Real(double v) { return pl::FloatToStr(v); }

// True only when there is a row to read: cursor present, open, not empty and not past its end.
// Both Texto functions depend on it before touching a field.
bool NaLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

// A column of the current row as text; empty when there is no row.
std::string Texto(const pl::TnClientDataSet* ds, int coluna) {
  // A column index past the row's width gives an empty text instead of a read outside the fields.
  if (!NaLinha(ds) || coluna >= ds->FieldCount()) return {};
  return ds->Fields(coluna)->AsString();
}
// Same as above by column name; a name the cursor does not have also gives an empty text.
std::string Texto(const pl::TnClientDataSet* ds, const char* nome) {
  if (!NaLinha(ds)) return {};
  const pl::TField* f = ds->FindField(nome);
  return f != nullptr ? f->AsString() : std::string();
}

}  // namespace

// Only the exact text "1" in gHoraCent selects the Cent kind; an empty or different value falls to
// the other.
pl::TnTipoData TmoxOProcedBase::PegarTipoMinutosParaHora() {
  return pl::PegarValorExternalVar("gHoraCent") == "1" ? pl::ntdMinutoParaHorasCent : pl::ntdMinutoParaHoras;
}

// ---- Formula and calculation texts -------------------------------------------------------------

void TmoxOProcedBase::TipoFormulaValor(std::uint8_t ATipo) {
  // Types that assign start a new text, and types that append continue the one in FFormulaValor,
  // so the order of calls matters. Type 14 followed by 11 gives "(Base Calc Vlrs / 30 *
  // Referência)": the first leaves a bracket open and the second closes it.
  TmoxOProcedBasePack& p = *FBasePack;
  // A divisor of 12 means the year is counted in months, and the texts of types 26, 28 and 29 then
  // show a further division by 30. With another divisor both pieces are empty.
  const bool meses = p.FDividir13 == 12;
  const std::string d = meses ? "/ 30 " : "";
  const std::string d2 = meses ? "/ 30" : "";
  std::string& f = p.FFormulaValor;
  switch (ATipo) {
    case 1: f = "(Referência * Base Calc Vlrs / 100)"; break;
    case 2: f += " * Referência * Base Calc Vlrs Hora / 100 / 60 + Base Calc Vlrs * Referência / 100)"; break;
    case 3: f += " + (Vlr Avos * Avos 13º * % Adiant / 100)"; break;
    case 4: f += " + (Vlr Avos * Avos 13º)"; break;
    case 5: f += " + (Vlr Avos * Avos 13º Lic Mat)"; break;
    case 6: f += " + (Vlr Avos * Avos 13º API)"; break;
    case 7: f = "(Referência * Base Calc Vlrs / 30)"; break;
    case 8: f += " * Referência * Base Calc Vlrs Hora / 60 + Base Calc Vlrs * Referência) / 30"; break;
    case 9: f = "((Base Calc Vlrs + (Base Calc Vlrs Hora * Base Calc Refer / 60))"; break;
    case 10: f += " * Referência / 100)"; break;
    case 11: f += " / 30 * Referência)"; break;
    case 12: f = "(Referência / (Data Final - Data Inicial + 1) * (Data Final - Data Admissão + 1))"; break;
    case 13: f = "(Referência)"; break;
    case 14: f = "(Base Calc Vlrs"; break;  // closed by the caller's next part
    case 15: f = "(Base Calc * Referência / 60)"; break;
    case 16: f = "(Referência * Base Calc Vlrs Hora / 60)"; break;
    case 17: f = "(Base Calc * Base Calc Vlrs Hora / 60)"; break;
    case 18: f = "(((Base Calc Avos / Meses ou Dias Ano * Referência) + Base Calc Vlrs) * (% Adiant / 100))"; break;
    case 19: f = "((Base Calc Avos / Meses ou Dias Ano * Referência) + Base Calc Vlrs)"; break;
    case 20: f = "((Base Calc Avos + Base Calc Vlrs) / Meses ou Dias Ano * Referência)"; break;
    case 21: f = "(Base Calc Avos + Base Calc Vlrs)"; break;
    case 22: f = "((Base Calc Vlrs) + (Base Calc Avos / Meses ou Dias Ano * Referência))"; break;
    case 23: f = "(Base Calc Vlrs * Referência / 100)"; break;
    case 24: f = "(Base Calc Vlrs / Meses ou Dias Ano * Referência)"; break;
    case 25: f = "(Referencia * Base Calc VlrsHrs) / Carga Mensal"; break;
    case 26: f = "((Base Calc Avos / Meses ou Dias Ano " + d + " * Referência) + Base Calc Vlrs)"; break;
    case 27: f += " + (Vlr Avos / 30 * Dias Lic Mat)"; break;
    case 28: f = "(Base Calc Vlrs / Meses ou Dias Ano " + d + " * Referência)"; break;
    case 29: f = "((Base Calc Vlrs) + (Base Calc Avos / Meses ou Dias Ano " + d2 + " * Referência))"; break;
    case 30: f += " + (Vlr Avos / 30 * Dias Lic Mat Prorrog)"; break;
    default: break;
  }
}

// Writes the expression with numbers into FCalculoValor, using the same type codes as
// TipoFormulaValor. It reads the result base and reference as they stand, so a procedure sets them
// before calling it, as CalculoContribSindTipCust2 does.
void TmoxOProcedBase::TipoCalculoValor(std::uint8_t ATipo) {
  // An unknown type leaves the current text untouched.
  if (ATipo < 1 || ATipo > 30) return;
  TmoxOProcedBasePack& p = *FBasePack;
  TCalculoContainer* c = Container;
  const int evento = GetCodigoEvento();
  // The quantities are lambdas so that a total is only computed by the type that prints it.
  auto total = [&](TTipoBase tipo) { return Real(GetTotalTipoBase(evento, 0, tipo)); };
  auto ref = [&] { return Real(GetResultadoReferencia()); };
  auto base = [&] { return Real(GetResultadoBase()); };
  const std::string divisor = std::to_string(p.FDividir13);
  const bool meses = p.FDividir13 == 12;
  const std::string e = meses ? " / 30 " : "";
  const std::string e2 = meses ? " / 30" : "";
  // Column 12 of the union row holds the advance percentage; without a container or a row the text
  // shows nothing in its place.
  auto adiant = [&] { return c != nullptr ? Texto(c->curSindicato.get(), 12) : std::string(); };
  auto avos13 = [&](int v) { return std::to_string(v); };
  // An hour quantity rounded to whole minutes in the procedure's display kind.
  auto hora = [&](double minutos) { return pl::FormatarTipoData(FTipoData, std::round(minutos)); };

  std::string& t = p.FCalculoValor;
  switch (ATipo) {
    case 1: t = "(" + ref() + " * " + total(tbValores) + " / 100)"; break;
    case 2:
      t = "(" + base() + " * " + ref() + " * " + total(tbValoresHora) + " / 100 / 60 + " + total(tbValores) +
          " * " + ref() + " / 100)";
      break;
    case 3:
      // Without a container the count of twelfths is written as 0, and the types below do
      // likewise.
      t += " + (" + Real(FValorAvos) + " * " + avos13(c ? c->FAvos13 : 0) + " * " + adiant() + " / 100)";
      break;
    case 4: t += " + (" + Real(FValorAvos) + " * " + avos13(c ? c->FAvos13 : 0) + ")"; break;
    case 5: t += " + (" + Real(FValorAvos) + " * " + avos13(c ? c->FAvos13LicMat : 0) + ")"; break;
    case 6: t += " + (" + Real(FValorAvos) + " * " + avos13(c ? c->FAvos13API : 0) + ")"; break;
    case 7: t = "(" + ref() + " * " + total(tbValores) + " / 30)"; break;
    case 8:
      t += " * " + ref() + " * " + total(tbValoresHora) + " / 60 + " + total(tbValores) + " * " + ref() + ") / 30";
      break;
    case 9:
      // Leaves the outer bracket open for type 10 or 11. With values 2000, hourly base 10 and 600
      // minutes the text is "((2000 + (10 * 600 / 60))"; type 10 with reference 5 then adds " * 5
      // / 100)".
      t = "((" + total(tbValores) + " + (" + total(tbValoresHora) + " * " + total(tbReferencias) + " / 60))";
      break;
    case 10: t += " * " + ref() + " / 100)"; break;
    case 11: t += " / 30 * " + ref() + ")"; break;
    case 12: {
      const std::string fim = c ? pl::DateToStr(c->FDataFinal) : std::string();
      const std::string ini = c ? pl::DateToStr(c->FDataInicial) : std::string();
      const std::string adm = c ? Texto(c->FcurFuncionario.get(), 4) : std::string();
      // The dates appear as text, and the + 1 makes both ends count. For a period from day 1 to
      // day 30 and an admission on day 16, a reference of 30 stands for 30 / 30 * 15 = 15.
      t = "(" + ref() + " / (" + fim + " - " + ini + " + 1) * (" + fim + " - " + adm + " + 1))";
      break;
    }
    case 13: t = "(" + ref() + ")"; break;
    case 14: t = "(" + total(tbValores); break;
    case 15: t = "(" + base() + " * " + ref() + " / 60)"; break;
    case 16: t = "(" + hora(GetResultadoReferencia()) + " * " + base() + " / 60)"; break;
    case 17: t = "(" + hora(GetResultadoBase()) + " * " + total(tbValoresHora) + " / 60)"; break;
    case 18:
      // With avos base 1200, divisor 12, reference 6, values 100 and advance 50 the text is
      // "(((1200 / 12 * 6) + 100) * (50 / 100))", that is 350.
      t = "(((" + total(tbAvos) + " / " + divisor + " * " + ref() + ") + " + total(tbValores) + ") * (" + adiant() +
          " / 100))";
      break;
    case 19: t = "((" + total(tbAvos) + " / " + divisor + " * " + ref() + ") + " + total(tbValores) + ")"; break;
    // Here both bases are added before the division, while type 19 divides only the avos base and
    // adds the values whole.
    case 20: t = "((" + total(tbAvos) + " + " + total(tbValores) + ") / " + divisor + " * " + ref() + ")"; break;
    case 21: t = "(" + total(tbAvos) + " + " + total(tbValores) + ")"; break;
    case 22: t = "((" + total(tbValores) + ") + (" + total(tbAvos) + " / " + divisor + " * " + ref() + "))"; break;
    case 23: t = "(" + base() + " * " + ref() + " / 100)"; break;
    case 24: t = "(" + base() + " / " + divisor + " * " + ref() + ")"; break;
    case 25: t = "(" + ref() + " * " + base() + ") / " + std::to_string(GetCargaMensal()); break;
    case 26:
      // With divisor 12, avos base 3600, reference 15 and values 100 this reads as 3600 / 12 / 30
      // * 15 + 100 = 250; with another divisor the 30 drops out.
      t = "((" + total(tbAvos) + " / " + divisor + e + " * " + ref() + ") + " + total(tbValores) + ")";
      break;
    case 27: {
      const double v = meses ? FValorAvos : FValorAvos / 30;
      t += " + (" + Real(v) + " * " + std::to_string(c ? c->FDiasLicMat : 0) + ")";
      break;
    }
    case 28: t = "(" + base() + " / " + divisor + e + " * " + ref() + ")"; break;
    case 29:
      t = "((" + total(tbValores) + ") + (" + total(tbAvos) + " / " + divisor + e2 + " * " + ref() + "))";
      break;
    case 30: {
      // The prorogation days, in the pattern of type 27.
      const double v = meses ? FValorAvos : FValorAvos / 30;
      t += " + (" + Real(v) + " * " + std::to_string(c ? c->FDiasLicMatProrrog : 0) + ")";
      break;
    }
    default: break;
  }
}

// ---- Lines of the memory of calculation ----------------------------------------------------------

namespace {

// Adds one line under the line pai and returns its id, which lets a caller hang further lines
// beneath it. It does not test FUtilMemCalc; the rules that call the MC methods do so first.
int Linha(const std::string& texto, double valor, int operacao, int pai) {
  return pl::MemCalc()->AddMemCalc(0, texto, valor, operacao, pai, 1, 1, 1);
}

// "Per Calc: <period>, Compet: <competence>" of the current calculation-event row.
std::string PerCalcCompet(const TCalculoContainer* c) {
  // A null container or a cursor without a current row leaves the two values blank, but the labels
  // are still written.
  const pl::TnClientDataSet* ds = c != nullptr ? c->FcurCalculoEvento.get() : nullptr;
  return "Per Calc: " + Texto(ds, "CodigoPerCalculo") + ", " + "Compet: " + Texto(ds, "Compet");
}

// The amount is written without its sign, which goes into the operation instead: -50 becomes 50
// with operation 2, while 50 and 0 go with operation 1.
int ComSinal(const std::string& texto, double valor, int pai) {
  return Linha(texto, std::fabs(valor), valor < 0 ? 2 : 1, pai);
}

}  // namespace

void TmoxOProcedBase::MCDescontoPerCalc(double AValor) {
  // The amount comes from the ValorEvento column of the current row, and AValor is used only when
  // there is no such row or column. DescontarValoresJaPagos13 therefore calls this before moving
  // the cursor on.
  const pl::TnClientDataSet* ds = Container != nullptr ? Container->FcurCalculoEvento.get() : nullptr;
  const pl::TField* valor = NaLinha(ds) ? ds->FindField("ValorEvento") : nullptr;
  Linha("Desconto, Per Calc: " + Texto(ds, "CodigoPerCalculo"), valor != nullptr ? valor->AsFloat() : AValor, 2,
        pl::MemCalc()->IdValor);
}

// ATexto is appended right after the competence, so it has to bring its own separator.
void TmoxOProcedBase::MCPerCalcDescAdiant(double AValor, const std::string& ATexto) {
  Linha(PerCalcCompet(Container) + ATexto, AValor, 1, pl::MemCalc()->IdValor);
}

void TmoxOProcedBase::MCPerCalc(double AValor) { MCPerCalcDescAdiant(AValor, ""); }

// Hangs under the base line, not the value line, and returns the new line's id for details below
// it.
int TmoxOProcedBase::MCPerCalcBsIRRF(double AValor) {
  return ComSinal("Base Calc IRRF, " + PerCalcCompet(Container), AValor, pl::MemCalc()->IdBase);
}

int TmoxOProcedBase::MCPerCalcBsIRRFPLR(double AValor) {
  return ComSinal("Base Calc IRRF PLR, " + PerCalcCompet(Container), AValor, pl::MemCalc()->IdBase);
}

void TmoxOProcedBase::MCValorDeduzir(double AValor, int AIdPai) {
  // A parent of 0 stands for the value line; any other id places the line under that one. The two
  // ceiling methods below follow the same convention.
  Linha("Valor a Deduzir do INSS", AValor, 3, AIdPai != 0 ? AIdPai : pl::MemCalc()->IdValor);
}

void TmoxOProcedBase::MCValorMaximo(double AValor, int AIdPai) {
  Linha("Teto Máximo", AValor, 3, AIdPai != 0 ? AIdPai : pl::MemCalc()->IdValor);
}

void TmoxOProcedBase::MCValorMaximoOutrosContrs(double AValor, int AIdPai) {
  Linha("Múltipos Vinculos, Teto Máximo", AValor, 3, AIdPai != 0 ? AIdPai : pl::MemCalc()->IdValor);
}

// Has no parent argument, so the line goes under the value line.
void TmoxOProcedBase::MCValorMinimo(double AValor) { Linha("Teto Mínimo", AValor, 3, pl::MemCalc()->IdValor); }

int TmoxOProcedBase::MCOutroContrBsIRRF(double AValor) {
  pl::TnClientDataSet* ds = Container != nullptr ? Container->FcurBaseOutroContr.get() : nullptr;
  // Moves FcurBaseOutroContr to the current company and contract before its text is read. The
  // first two columns are the key, and their names are taken from the cursor itself, so their
  // position matters and not what they are called.
  if (ds != nullptr && ds->Active() && !ds->IsEmpty())
    ds->Locate(ds->Fields(0)->FieldName() + ";" + ds->Fields(1)->FieldName(),
               pl::VarArrayOf({pl::Variant(Container->FCodigoEmpresa), pl::Variant(Container->FCodigoFuncContr)}));
  return Linha("Outro Contrato Fora Tovaris: " + Texto(ds, "COMPETINICIAL"), AValor, 1, pl::MemCalc()->IdBase);
}

// Writes the same line as the income-tax version, under the same base line, and drops the returned
// id.
void TmoxOProcedBase::MCOutroContrBsINSS(double AValor) { MCOutroContrBsIRRF(AValor); }

void TmoxOProcedBase::MCFeriasOutroContrBs(double AValor) {
  // Reads whatever row the cursor is on, so the caller must have placed it on the vacation in
  // question. Without a row the line keeps its labels and amount and the details stay blank.
  const pl::TnClientDataSet* ds = Container != nullptr ? Container->FcurFeriasEventoOutro.get() : nullptr;
  Linha("Férias Outro Contrato, Empresa: " + Texto(ds, "CODIGOEMPRESA") + " Funcionário: " +
            Texto(ds, "CODIGOFUNCCONTR") + " Data: " + Texto(ds, "DATAINICIALFERIAS"),
        AValor, 1, pl::MemCalc()->IdBase);
}

int TmoxOProcedBase::MCRescisaoOutroContrBs(double AValor) {
  // As with the vacations, the company, employee and date come from the current row, and this
  // method does not move the cursor.
  const pl::TnClientDataSet* ds = Container != nullptr ? Container->curRescisaoEventoOutro.get() : nullptr;
  return Linha("Rescisão Outro Contrato, Empresa: " + Texto(ds, "CODIGOEMPRESA") + " Funcionário: " +
                   Texto(ds, "CODIGOFUNCCONTR") + " Data: " + Texto(ds, "DATARESC"),
               AValor, 1, pl::MemCalc()->IdBase);
}

int TmoxOProcedBase::MCPerCalcOutroContrBs(double AValor) {
  return Linha("Cálculo Normal Outro Contrato", AValor, 1, pl::MemCalc()->IdBase);
}

int TmoxOProcedBase::MCOutroContrForaBsIRRF(double AValor) {
  // The line joins two cursors: company and employee come from the contract map, and the
  // competence from the outside bases. Both must already stand on matching rows; one without a row
  // only blanks its own part.
  const pl::TnClientDataSet* mapa = Container != nullptr ? Container->FcurFuncOutroContr.get() : nullptr;
  const pl::TnClientDataSet* fora = Container != nullptr ? Container->FcurBaseOutroContrFora.get() : nullptr;
  return Linha("Outro Contrato Fora Tovaris: Empresa: " + Texto(mapa, "CODIGOEMPRESAOUTRO") + " Funcionário: " +
                   Texto(mapa, "CODIGOFUNCCONTROUTRO") + " Compet: " + Texto(fora, "CompetInicial"),
               AValor, 1, pl::MemCalc()->IdBase);
}

// Shares the line of the income-tax version, so a change to that text or parent changes this one
// too.
void TmoxOProcedBase::MCOutroContrForaBsINSS(double AValor) { MCOutroContrForaBsIRRF(AValor); }

void TmoxOProcedBase::MCValorAvos(double AValor, int ATipoFormula) {
  // A value of zero or less adds no line and leaves FIdLinhaAvos with its earlier id.
  if (AValor <= 0) return;
  pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
  // The id is kept in the object, and the formula and calculation lines below use it as their
  // parent, so this line has to be added first.
  FIdLinhaAvos = Linha("Valor Avos", AValor, 3, mem->IdValor);
  static const char* const kFormulas[] = {
      "Fórmula: (Base Calc Avos / Meses ou Dias Ano * Referência / 100)",
      "Fórmula: (Base Calc Avos / Meses ou Dias Ano * Referência / 30)",
      "Fórmula: (Base Calc Avos / Meses ou Dias Ano)",
      "Fórmula: (Base Calc Avos / Meses ou Dias Ano * Referência / 60)"};
  // Types 1 to 4 pick entries 0 to 3 of the table; any other type adds the line with an empty
  // text. Value and operation are both 0 because the line only carries text.
  Linha(ATipoFormula >= 1 && ATipoFormula <= 4 ? kFormulas[ATipoFormula - 1] : "", 0, 0, FIdLinhaAvos);
  Linha("Cálculo: (" + Real(GetTotalTipoBase(GetCodigoEvento(), 0, tbAvos)) + " / " +
            std::to_string(FBasePack->FDividir13) + " * " + Real(GetResultadoReferencia()) + " / 100)",
        AValor, 3, FIdLinhaAvos);
}
