// One record of the employee cursor: the container prepared for the
// contract, the histories a calculation needs checked, the payment date, and
// one of four paths (tax recalculation, integration of a termination or of
// intermittent work, the normal calculation), then the tail and the clean-up.
#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerFerias.h"
#include "wagecore/calculation-input/nMoxCarregarCursor.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/results/nmoxOGravacaoPensao.h"
#include "wagecore/results/nmoxOGravacaoPlanoSaude.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Null, closed and empty all answer false, so callers can pass the raw pointer of a cursor the run
// did not load.
bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// Stricter than Aberto: the cursor must also stand before its end, so that its fields belong to a
// record.
bool NaLinha(const pl::TnClientDataSet* ds) { return Aberto(ds) && !ds->Eof(); }

// Column of the employee row by name; null when the cursor lacks it.
const pl::TField* Func(const TCalculoContainer& c, const char* nome) {
  const pl::TnClientDataSet* f = c.FcurFuncionario.get();
  return NaLinha(f) ? f->FindField(nome) : nullptr;
}
// A missing column, a null value and no current row all read as 0, which callers take as "not
// informed".
int FuncInt(const TCalculoContainer& c, const char* nome) {
  const pl::TField* f = Func(c, nome);
  return f != nullptr && !f->IsNull() ? f->AsInteger() : 0;
}
// Returns 0 for no date, so callers must test for 0 before comparing.
pl::TDateTime FuncData(const TCalculoContainer& c, const char* nome) {
  const pl::TField* f = Func(c, nome);
  return f != nullptr && !f->IsNull() ? f->AsDateTime() : 0;
}
std::string FuncTexto(const TCalculoContainer& c, const char* nome) {
  const pl::TField* f = Func(c, nome);
  return f != nullptr && !f->IsNull() ? f->AsString() : std::string();
}

// A dismissal for just cause gives neither the indemnified notice (CLT art.
// 487) nor the FGTS fine (Lei 8.036/1990 art. 18 § 1), the proportional 13th
// salary (Lei 4.090/1962 art. 3) or the proportional vacation (TST Súmula
// 171), unless the cause's own columns give them (AVISOPREVINDEN1/2 by the
// contract's age, PERCMULTAFGTS). The amounts come from the termination's
// entry, so an entry that pays them is calculated as it stands and the clerk
// is warned, once per contract however many passes the run makes.
void AvisarVerbasQueAJustaCausaNaoDa(TCalculoContainer& c, int empresa, int contrato) {
  // The title is also the key by which the loop below finds an earlier warning for the same
  // contract, so the search and AddTituloMensagem must use the same text.
  const char* titulo = "Rescisão por justa causa";
  const pl::TnClientDataSet* r = c.curRescisao.get();
  if (c.FGerenteAviso == nullptr || !NaLinha(r)) return;
  auto texto = [r](const char* nome) {
    const pl::TField* f = r->FindField(nome);
    return f != nullptr && !f->IsNull() ? pl::Trim(f->AsString()) : std::string();
  };
  auto numero = [r](const char* nome) {
    const pl::TField* f = r->FindField(nome);
    return f != nullptr && !f->IsNull() ? f->AsFloat() : 0.0;
  };
  auto marcado = [&texto](const char* nome) { return texto(nome) == "1"; };
  if (!marcado("JUSTACAUSA")) return;
  for (const pl::TnAvisoGrupo& g : c.FGerenteAviso->Grupos())
    if (g.Titulo == titulo)
      for (const pl::TnAvisoItem& i : g.Itens)
        if (i.Empresa == empresa && i.Contrato == contrato) return;

  // Asked only after the duplicate test, so a contract already warned costs no query. When no
  // cause is found, nothing counts as granted by it.
  auto causa = pl::ExecutarSQL(
      "SELECT AVISOPREVINDEN1, AVISOPREVINDEN2, PERCMULTAFGTS FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :C",
      pl::VarArrayOf({pl::Variant(static_cast<int>(numero("CODIGOCAUSA")))}));
  auto daCausa = [&causa](const char* nome) {
    const pl::TField* f = causa->IsEmpty() ? nullptr : causa->FieldByName(nome);
    return f != nullptr && !f->IsNull() ? pl::Trim(f->AsString()) : std::string();
  };
  const pl::TDateTime admissao = FuncData(c, "DATAADM");
  const pl::TDateTime resc = r->FindField("DATARESC") != nullptr ? r->FindField("DATARESC")->AsDateTime() : 0;
  // The first anniversary of the admission already counts as a full year, the day before does not.
  // With either date missing the answer is false and the column for under a year is used.
  const bool umAno =
      admissao > 0 && resc > 0 && pl::DateOf(resc) >= pl::TimeStampAdd(pl::tsiYear, 1, pl::DateOf(admissao));
  const bool causaDaAviso = daCausa(umAno ? "AVISOPREVINDEN2" : "AVISOPREVINDEN1") == "1";
  const pl::TField* percCausa = causa->IsEmpty() ? nullptr : causa->FieldByName("PERCMULTAFGTS");
  const double multaCausa = percCausa != nullptr && !percCausa->IsNull() ? percCausa->AsFloat() : 0.0;

  std::string verbas;
  auto juntar = [&verbas](const std::string& nome) { verbas += (verbas.empty() ? "" : ", ") + nome; };
  if (!causaDaAviso) {
    if (const int dias = static_cast<int>(numero("DIASAVISOPREVIO")); dias > 0)
      juntar("aviso prévio indenizado (" + std::to_string(dias) + " dias)");
    if (const int dias = static_cast<int>(numero("DIASAVISOPREVIOPROP"));
        dias > 0 && marcado("AVISOPREVIOPROP"))
      juntar("aviso prévio proporcional (" + std::to_string(dias) + " dias)");
  }
  // Compared with what the cause itself grants, with a small margin against floating-point noise:
  // 40 in the entry against 20 in the cause is reported with both figures, 20 against 20 is not.
  if (const double multa = numero("PERCMULTAFGTS"); multa > multaCausa + 1e-9)
    juntar("multa de " + pl::FloatToStr(multa) + "% do FGTS" +
           (multaCausa > 0 ? " (a causa dá " + pl::FloatToStr(multaCausa) + "%)" : std::string()));
  if (marcado("PAGA13MENOSANO") || marcado("PAGA13MAISANO")) juntar("13º salário proporcional");
  if (marcado("PAGA13AVISOMENOSANO") || marcado("PAGA13AVISOMAISANO"))
    juntar("13º salário sobre o aviso prévio");
  if (marcado("PAGAFERIASPROPMENOSANO") || marcado("PAGAFERIASPROPMAISANO")) juntar("férias proporcionais");
  // Leaves before the title is added, so an entry that agrees with its cause adds no empty
  // heading.
  if (verbas.empty()) return;
  c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso(
      "A justa causa não dá direito a aviso prévio indenizado (CLT, art. 487), multa do FGTS "
      "(Lei 8.036/1990, art. 18, § 1º), 13º salário proporcional (Lei 4.090/1962, art. 3º) nem "
      "férias proporcionais (Súmula 171 do TST), salvo o que a causa da rescisão dá, mas a rescisão paga: " +
          verbas + ". Confira a rescisão.",
      empresa, contrato);
}

// Reads a flag column that may be text or number. Text counts as true only as 1, S or T (either
// case) and is not trimmed; a number counts when it is not zero.
bool Verdadeiro(const pl::TField* f) {
  if (f == nullptr || f->IsNull()) return false;
  if (f->DataType() == pl::ftString) {
    const std::string v = f->AsString();
    return v == "1" || v == "S" || v == "s" || v == "T" || v == "t";
  }
  return f->AsInteger() != 0;
}

// Row of a cursor whose first columns are company and contract.
bool LocalizarContrato(pl::TnClientDataSet* ds, int empresa, int contrato) {
  // Uses the names of the first two columns, whatever the cursor calls them. On success the cursor
  // stands on the contract's first row, from which callers walk on with Next.
  if (!Aberto(ds)) return false;
  const std::string campos = ds->Fields(0)->FieldName() + ";" + ds->Fields(1)->FieldName();
  return ds->Locate(campos, pl::VarArrayOf({pl::Variant(empresa), pl::Variant(contrato)}));
}

// Row of a cursor by its first column.
bool LocalizarPrimeira(pl::TnClientDataSet* ds, const pl::Variant& valor) {
  return Aberto(ds) && ds->Locate(ds->Fields(0)->FieldName(), valor);
}

// The contract's last row dated on or before `data` (date in `colData`);
// false when the contract has none.
bool PosicionarUltimoAte(pl::TnClientDataSet* ds, int empresa, int contrato, int colData, pl::TDateTime data) {
  if (!LocalizarContrato(ds, empresa, contrato)) return false;
  int melhor = 0;
  pl::TDateTime melhorData = 0;
  // Stops at the first row of another contract, so the rows of one contract must lie together.
  for (; !ds->Eof() && ds->Fields(0)->AsInteger() == empresa && ds->Fields(1)->AsInteger() == contrato;
       ds->Next()) {
    const pl::TDateTime d = ds->Fields(colData)->AsDateTime();
    // The dates need not be in order, and of two equal dates the later row wins. Rows of day 1, 20
    // and 10 with a limit of day 15 give the row of day 10.
    if (d <= data && (melhor == 0 || d >= melhorData)) {
      melhor = ds->RecNo();
      melhorData = d;
    }
  }
  // No row is old enough: the cursor goes back to the contract's first row, so it still belongs to
  // this contract even though the answer is false.
  if (melhor == 0) {
    LocalizarContrato(ds, empresa, contrato);
    return false;
  }
  ds->SetRecNo(melhor);
  return true;
}

bool EntreTipos(int tipo, std::initializer_list<int> tipos) {
  return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

// Day `dia` of the month of `data`; past the month's end, its last day.
pl::TDateTime DiaDoMes(pl::TDateTime data, int dia) {
  // Day 31 asked of a month with 30 days gives day 30.
  const int ultimo = pl::DaysInMonth(data);
  return pl::EncodeDate(pl::YearOf(data), pl::MonthOf(data), std::min(dia, ultimo));
}

}  // namespace

// ---- Company change -----------------------------------------------------------------------------

void TmoxOCalculo::PrepararEmpresa(int codigoEmpresa) {
  // The company goes into the container first, because the steps after it take no argument and can
  // learn of the change only from shared state. ProcessarFuncionario calls this before it sets up
  // the contract.
  TCalculoContainer& c = *FContainer;
  c.FCodigoEmpresa = codigoEmpresa;
  c.FCompetAgrupador = PegarCompetPeriodoCalcAgrupador();
  CarregarCursorPerCalculoDissidio();
  ExecutarSQLVerificandoConfiguracaoEmpresa();
  ConfiguraPeriododeCalculo();
  CarregarSQLPorEmpresa();
  AjustarDataPgtoEmpresa();
  ZerarAcumuladorPis();
  ListarCadastrosPreLiminar();
}

// ---- Leave that suspends the salary advance -------------------------------------------------------

bool TmoxOCalculo::FuncAfast() {
  // True when a leave covers the payment date. ProcessarFuncionario asks this for salary advances,
  // after its step 8 has settled FDataPgto; an earlier call would test the date of the previous
  // employee.
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* afast = c.FcurAfastamento.get();
  if (!LocalizarContrato(afast, c.FCodigoEmpresa, c.FCodigoFuncContr)) return false;
  const pl::TDateTime pgto = c.FDataPgto;
  for (; !afast->Eof() && afast->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
         afast->Fields(1)->AsInteger() == c.FCodigoFuncContr;
       afast->Next()) {
    // Only leaves with "0" in column 19 suspend the advance.
    if (afast->Fields(19)->AsString() != "0") continue;
    const pl::TDateTime inicio = afast->Fields(2)->AsDateTime();
    // A null end becomes 0, meaning a leave still open, which covers any payment date from its
    // start on.
    const pl::TDateTime fim = afast->Fields(8)->IsNull() ? 0 : afast->Fields(8)->AsDateTime();
    if (inicio <= pgto && (fim >= pgto || fim == 0)) return true;
  }
  return false;
}

// ---- Payment day of the organogram ----------------------------------------------------------------

pl::TDateTime TmoxOCalculo::PegarDataPgtoOrganograma() {
  // Returns 0 when there is no organogram row, no day is set or the kind has no day of its own.
  // FcurFuncLocal must already be on the employee's location row, because its columns 3 and 4
  // choose the organogram row.
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* local = c.FcurFuncLocal.get();
  pl::TnClientDataSet* org = c.FcurOrganograma.get();
  if (!NaLinha(local) || !Aberto(org)) return 0;
  const bool achou = org->Locate(
      org->Fields(0)->FieldName() + ";" + org->Fields(1)->FieldName() + ";" + org->Fields(2)->FieldName(),
      pl::VarArrayOf({pl::Variant(c.FCodigoEmpresa), local->Fields(3)->Value(), local->Fields(4)->Value()}));
  if (!achou) return 0;

  const int tipo = c.FCodigoTipoCalc;
  // Stays at -1 for kinds without a payment day, which leads to the return of 0 below.
  int coluna = -1;
  if (tipo == tncfNormal)
    coluna = 7;
  else if (tipo == tncfAdiantSal)
    coluna = 8;
  else if (tipo == tncfDecTerAdiant)
    coluna = 9;
  else if (tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif)
    coluna = 10;
  if (coluna < 0 || org->Fields(coluna)->IsNull() || org->Fields(coluna)->AsInteger() == 0) return 0;
  const int dia = org->Fields(coluna)->AsInteger();

  FAno = static_cast<std::uint16_t>(pl::YearOf(c.FCompet));
  FMes = static_cast<std::uint16_t>(pl::MonthOf(c.FCompet));
  FDia = static_cast<std::uint16_t>(pl::DayOf(c.FCompet));
  pl::TDateTime data;
  // For the monthly payroll, day 5 means the 5th of the month after the competence, while day 25
  // stays in the competence month. Counting from the 1st keeps the month step away from short
  // month ends; DiaDoMes then limits the day.
  if (tipo == tncfNormal && dia < 16)
    data = DiaDoMes(pl::IncMonth(pl::EncodeDate(FAno, FMes, 1), 1), dia);  // paid in the next month
  else
    data = DiaDoMes(pl::EncodeDate(FAno, FMes, 1), dia);
  // An advance whose organogram pays the month's payroll before day 16, so in the next month,
  // switches this flag off for the employee. ProcessarFuncionario sets the flag to true just
  // before, so this call must come after that.
  if (tipo == tncfAdiantSal && !org->Fields(8)->IsNull() && !org->Fields(7)->IsNull() &&
      org->Fields(8)->AsInteger() != 0 && org->Fields(7)->AsInteger() != 0 && org->Fields(7)->AsInteger() < 16)
    c.FPgtoFolhaMensalAdto = false;
  return data;
}

// ---- The record ---------------------------------------------------------------------------------

void TmoxOCalculo::ProcessarFuncionario() {
  // Works on the current row of FcurFuncionario. A problem in the records leaves by exception, and
  // several rules below leave by an early return, which also skips the tail of notices.
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const int simulado = c.FSimulado;

  // The destructor runs on each way out, early returns and exceptions included, so the employee's
  // data does not reach the next one. It swallows errors of its own because an exception leaving a
  // destructor would end the program. The flag is reset even when the clearing fails.
  struct TLimpeza {
    TmoxOCalculo& calc;
    ~TLimpeza() {
      TCalculoContainer& c = *calc.FContainer;
      try {
        c.LimparDados();
        calc.LimpaListaEventoRateio();
      } catch (...) {
      }
      c.FCalculouExcecaoMedia = false;
    }
  } limpeza{*this};

  // 1. Periodic commit.
  if (pl::TnDMConexao* con = pl::nDMConexao(); con != nullptr && !pl::ModoTeste())
    con->ForceCommitStartTransactionTempo(1);

  const int empresa = FuncInt(c, "CodigoEmpresa");
  const int contrato = FuncInt(c, "CodigoFuncContr");

  // 2. Company change.
  if (empresa != c.FUltCodigoEmpresa) PrepararEmpresa(empresa);

  // 3. Contract context.
  c.FUtilRateio = c.EmpresaUtilizaRateio();
  // Later steps such as FuncAfast take the contract from the container and not from the local
  // variable, so it must be there before they run.
  c.setCodigoFuncContr(contrato);
  c.FCodigoAssiduidade = c.PegarCodigoAssiduidade();
  c.FCalculandoExcecaoMedia = false;
  CarregarCursorParaDissidioColetivo();
  ValidarConfiguracaoAnuidadeEmpresa();
  SetarReciboFeriasContratoVerdeAmarelo();
  AjustarDataPgtoIntermitente();
  // When the contract has no termination the buffers are cleared; otherwise the cursor would still
  // stand on another contract's row.
  if (c.curRescisao) {
    if (LocalizarContrato(c.curRescisao.get(), empresa, contrato))
      c.FTipoRescisao = static_cast<TnTipoRescisao>(c.curRescisao->Fields(41)->AsInteger());
    else
      c.curRescisao->LimparBuffers();
  }
  // Has to follow the positioning of curRescisao, since the warning reads that row. Provisions do
  // not warn.
  if ((tipo == tncfRescisao || tipo == tncfRescisaoCompl) && !c.FCalculandoProvisao)
    AvisarVerbasQueAJustaCausaNaoDa(c, empresa, contrato);

  // 4. Teachers.
  c.FUtilCalcProfNovo = c.ehProfessorNovo();
  // The two teacher rules look up class hours by different keys; the new one leaves out GRAUINSTR.
  // The index is set only when it differs, so it is not rebuilt for each employee.
  if (c.FcurHoraAula) {
    const char* indice = c.FUtilCalcProfNovo ? "CODIGOEVENTO;CODIGOTIPOAULA"
                         : c.FUtilCalcProf   ? "CODIGOEVENTO;GRAUINSTR;CODIGOTIPOAULA"
                                             : nullptr;
    if (indice != nullptr && c.FcurHoraAula->GetIndexFieldNames() != indice)
      c.FcurHoraAula->SetIndexFieldNames(indice);
  }

  // 5. Checks before calculating.
  if (tipo >= tncfDecTerAdiant && tipo <= tncfDecTerSalMesDif && !c.FCalculandoProvisao &&
      LocalizarContrato(c.FcurFunc13.get(), empresa, contrato))
    throw pl::Exception(
        "Funcionário já possui 13º Salário calculado em mês diferente de dezembro, Período de Cálculo : " +
        c.FcurFunc13->Fields(2)->AsString() + ".");
  // Only adds an inconsistency and lets the calculation go on, whereas the 13th-salary check above
  // stops the contract.
  if ((tipo == tncfFerias || tipo == tncfFeriasColet) && TemEventoFeriasNoFixoVar() && c.FGerenteAviso)
    c.FGerenteAviso->AddInconsistencia(
        "Existem eventos de férias lançados nos eventos Fixos ou Variáveis, isso pode gerar problemas no momento "
        "da integração. Verifique.",
        empresa, contrato);
  AjustarSetRangeFuncExcecaoQuebraCaixa();
  AjustarSetRangeQuebraCaixaEmpresa();

  // 6. Location.
  if (!LocalizarContrato(c.FcurFuncLocal.get(), empresa, contrato))
    throw pl::Exception("Funcionários sem histórico de local/filial!");
  // Takes the establishment from the location row in force at the end of the run and leaves the
  // cursor there, where PegarDataPgtoOrganograma reads it.
  if (PosicionarUltimoAte(c.FcurFuncLocal.get(), empresa, contrato, 2, c.FDataFinal)) {
    FCodigoEstab = c.FcurFuncLocal->Fields(3)->AsInteger();
    FClassifOrgan = 0;
    if (LocalizarPrimeira(c.FcurCfgEmpresaMox.get(), pl::Variant(empresa))) {
      // Only breaks 2 and 3 use the organogram class; with the others it stays 0.
      const int quebra = c.GetQuebraGPS();
      if (quebra == 2 || quebra == 3) FClassifOrgan = c.FcurFuncLocal->Fields(4)->AsInteger();
    }
  }

  // 7. Monthly payroll in the advance.
  c.FPgtoFolhaMensalAdto = true;
  // Value 2 in column 19 switches the flag off for the whole company. PegarDataPgtoOrganograma can
  // still switch it off for one employee. A cursor with fewer columns is left out of the test.
  if (LocalizarPrimeira(c.FcurCfgEmpresaMox.get(), pl::Variant(empresa)) &&
      c.FcurCfgEmpresaMox->FieldCount() > 19 && c.FcurCfgEmpresaMox->Fields(19)->AsInteger() == 2)
    c.FPgtoFolhaMensalAdto = false;

  // 8. Payment date.
  ADataPgtoAnt = c.FDataPgto;
  // Starts again from the run's own date. The termination and vacation rules below change
  // FDataPgto, and without this the change would pass to the next employee.
  c.FDataPgto = FDataPgtoOriginal;
  const int categoria = FuncInt(c, "CATEGESOCIAL");
  const std::string tipoContr = FuncTexto(c, "TipoContr");
  // Category 111 in a kind that is neither intermittent nor a termination hands the last day of
  // the competence month to GerarDataPgto and does not ask the organogram.
  if (categoria == 111 && !EntreTipos(tipo, {tncfIntermitenteMensal, tncfIntermitenteCompl,
                                              tncfIntermitenteAdiant, tncfRescisao, tncfRescisaoCompl})) {
    ADataPgtoTmp = pl::EndOfTheMonth(c.FCompet);
    GerarDataPgto(ADataPgtoTmp);
  } else if (tipoContr == "04" || tipoContr == "08") {
    c.FDataPgto = FDataPgtoDiretOriginal;
  } else {
    // The result may be 0, when the organogram sets no day, and goes to GerarDataPgto just the
    // same.
    ADataPgtoTmp = PegarDataPgtoOrganograma();
    GerarDataPgto(ADataPgtoTmp);
  }
  // A termination (or its complement) is paid on its own date
  // (DATAPGTORESC), whatever the period's: its IRRF is due by that date's
  // table and month, with what the month's other payments withheld (Lei
  // 7.713/1988 art. 7 par. 1), as its S-1210 declares it.
  if ((tipo == tncfRescisao || tipo == tncfRescisaoCompl) && !c.FCalculandoResilicao && !c.FCalculandoProvisao &&
      NaLinha(c.curRescisao.get()) && c.curRescisao->FieldCount() > 42 && !c.curRescisao->Fields(42)->IsNull() &&
      c.curRescisao->Fields(42)->AsDateTime() > 0)
    c.FDataPgto = pl::DateOf(c.curRescisao->Fields(42)->AsDateTime());
  // Comes after the branches above because the tax table follows the payment date they settled.
  AjustarTabelaIRRF();

  // 9. Vacation receipt of the run's sequence.
  if ((tipo == tncfFerias || tipo == tncfFeriasColet) && !c.FCalculandoProvisao &&
      !(empresa == c.FUltCodigoEmpresa && contrato == c.FUltCodigoFuncContr)) {
    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    bool achou = false;
    if (LocalizarContrato(rec, empresa, contrato)) {
      for (; !rec->Eof() && rec->Fields(0)->AsInteger() == empresa && rec->Fields(1)->AsInteger() == contrato;
           rec->Next()) {
        // A contract can have several receipts; only the one with the run's sequence counts.
        if (rec->Fields(6)->AsInteger() != c.FSeqReciboFerias) continue;
        // In a vacation run the receipt sets the dates, not the calculation period: the competence
        // is the month of column 4, the window comes from JanelaReciboFerias, and column 14
        // replaces the payment date of step 8.
        c.FCompet = pl::StartOfTheMonth(rec->Fields(4)->AsDateTime());
        // The vacation and its sold days, wherever the receipt's dates stop.
        const container_ferias::TJanelaRecibo janela = container_ferias::JanelaReciboFerias(
            rec->Fields(4)->AsDateTime(), rec->Fields(9)->AsDateTime(),
            rec->Fields(7)->IsNull() ? 0.0 : rec->Fields(7)->AsFloat(),
            rec->Fields(8)->IsNull() ? 0.0 : rec->Fields(8)->AsDateTime());
        c.FDataInicial = janela.Inicio;
        c.FDataFinal = janela.Fim;
        c.FDataPgto = rec->Fields(14)->AsDateTime();
        achou = true;
        break;
      }
    }
    // The cursor stays on the receipt of the run's sequence, which the
    // following steps read.
    if (!achou) {
      // Clears the cursor before throwing, so no receipt of another contract or sequence stays
      // current.
      if (rec != nullptr && rec->Active()) rec->LimparBuffers();
      throw pl::Exception("Funcionário sem Recibo de Férias");
    }
  }

  // 10. Contract data.
  c.FDataAdmFunc = FuncData(c, "DataAdm");
  // From here on 0 means "not dismissed", and the choice of path below depends on it.
  c.FDataDemFunc = 0;
  // Thirteenth-salary and vacation runs disregard a dismissal unless they are provisions.
  const bool excetoDemissao =
      (tipo >= tncfDecTerAdiant && tipo <= tncfDecTerSalMesDif) || tipo == tncfFerias || tipo == tncfFeriasColet;
  const pl::TDateTime dataDem = FuncData(c, "DataDem");
  // A dismissal after the end of the run does not count yet: with a run that ends on day 30, a
  // dismissal on day 31 leaves the contract active.
  if ((!excetoDemissao || c.FCalculandoProvisao) && dataDem != 0 && dataDem <= c.FDataFinal) c.FDataDemFunc = dataDem;
  // Takes the date from the termination row without comparing it with the end of the run, so a
  // later date counts here too.
  if (c.FCalculandoResilicao && NaLinha(c.curRescisao.get())) c.FDataDemFunc = c.curRescisao->Fields(8)->AsDateTime();
  // With the date cleared, a type 3 agreement complement is calculated as for an active contract
  // and is not sent to path B.
  if (EhDissidio() && tipo == tncfFolhaCompl && c.FTipoDctoCompl == 3) c.FDataDemFunc = 0;
  // A complement's INSS by the bands of its dismissal's competence, whatever
  // year it is paid in.
  if (tipo == tncfRescisaoCompl && c.FDataDemFunc > 0)
    TnMoxCarregarCursor::New()
        ->Container(&c)
        ->IdCalculo(FIDCalculo)
        ->Calculo(this)
        ->CarregarCursor(TnFaixaINSS);

  // From here the cursors are left on this employee's rows for the steps that follow. Contract
  // type, post and salary history are mandatory and stop the contract when missing; the additional
  // data is optional and is only cleared.
  if (!LocalizarPrimeira(c.FcurTipoContrato.get(), pl::Variant(FuncInt(c, "CodigoTipoContr"))))
    throw pl::Exception("Funcionário sem contrato cadastrado");
  ConfigurarCalculoComoDiretor();
  if (c.FcurFuncAdicional && !LocalizarContrato(c.FcurFuncAdicional.get(), empresa, contrato))
    c.FcurFuncAdicional->LimparBuffers();
  if (!LocalizarContrato(c.FcurFuncCargo.get(), empresa, contrato))
    throw pl::Exception("Funcionários sem histórico de cargo!");
  // The test applies only when the cursor has this column; a null in it means the post of the
  // history has no registration.
  if (const pl::TField* cadastrado = c.FcurFuncCargo->FindField("CARGOCADASTRADO"); cadastrado && cadastrado->IsNull())
    throw pl::Exception("O cargo " + c.FcurFuncCargo->FieldByName("CODIGOCARGO")->AsString() +
                        " do histórico de cargo do funcionário não está cadastrado (CARGO)!");
  if (!LocalizarContrato(c.FcurFuncSalario.get(), empresa, contrato))
    throw pl::Exception("Funcionários sem histórico de salário!");
  // Agreement runs are let through without this history.
  if (!EhDissidio() && !LocalizarContrato(c.FcurFuncSalarioSemReducao.get(), empresa, contrato))
    throw pl::Exception("Funcionários sem histórico de salário sem Redução!");

  if (LocalizarPrimeira(c.curSindicato.get(), pl::Variant(FuncInt(c, "CodigoSind")))) {
    if (!(c.FcurCotacao && c.FcurCotacao->Active())) {
      pl::TParams& irrf = FParametros->Lista("prmTabelaIRRF");
      if (irrf.Count() == 0) irrf.Add("Data", pl::ftDate);
      // The tax table is asked for by the later of payment date and end of run: paid on the 5th of
      // the next month, the 5th counts; paid on the 20th of a run that ends on the 30th, the 30th
      // counts.
      irrf.Items(0).SetAsDate(std::max(c.FDataPgto, c.FDataFinal));
    }
    const pl::Variant sindicato = c.curSindicato->Fields(0)->Value();
    if (Aberto(c.FcurSindExcecaoMedia.get())) {
      // The order matters: the first range brings up the union's exception, and the key read from
      // that row then limits its events.
      c.FcurSindExcecaoMedia->SetRange({sindicato}, {sindicato});
      if (Aberto(c.FcurSindExcecaoMediaEvento.get()) && !c.FcurSindExcecaoMedia->Eof()) {
        const pl::Variant chave = c.FcurSindExcecaoMedia->Fields(0)->Value();
        c.FcurSindExcecaoMediaEvento->SetRange({chave}, {chave});
      }
    }
  } else if (c.curSindicato) {
    c.curSindicato->LimparBuffers();
  }

  c.FDataPerAquisRescisao = c.PegarDataPerAquisRescisao();
  if (c.FUtilCalcProfNovo) {
    CalcularHorasProporcionalProfessor();
    AjustarHistoricoAulaProfAlteracaoEscala();
    CarregarContratoProf();
  }
  // The union's column 4 has a say only when a union row is current; without one the flag below
  // rests on the other two conditions.
  const bool sindicatoNaLinha = NaLinha(c.curSindicato.get()) && c.curSindicato->FieldCount() > 4;
  c.FIntegraFeriasSemprePorDias = FTemArquivoIntegrarFerias || c.GetEhMensalista() ||
                                  (sindicatoNaLinha && c.curSindicato->Fields(4)->AsInteger() != 1);

  // 11. Calculation, by one of four paths.
  auto seqCalculo = [&] {
    pl::TnClientDataSet* periodo = c.FcurPeriodoCalculo.get();
    // Without the period's row the sequence becomes 2147483647, the largest 32-bit integer, so no
    // other sequence can be higher.
    c.FSeqCalculo = Aberto(periodo) && periodo->Locate("CODIGOEMPRESA;CODIGOPERCALCULO",
                                                       pl::VarArrayOf({pl::Variant(empresa),
                                                                       pl::Variant(c.FCodigoPerCalc)}))
                        ? PegarSeqCalculo()
                        : 2147483647;
  };
  auto eventos = [&](bool recalculo) {
    auto executar = [&] { recalculo ? ExecutarEventosGravarRecalculo() : ExecutarEventosGravarNormal(); };
    // A company with processes gets two full passes in these kinds, the first without processes
    // and the second with them. In other cases there is one pass. The flag ends as true either
    // way.
    if (c.FEmpresaTemProcessos && EntreTipos(tipo, {tncfNormal, tncfFolhaApurDifSalRascunhoCalc,
                                                    tncfFolhaDissidioColet, tncfFolhaCompl, tncfDecTerSal})) {
      c.FCalculoComProcessos = false;
      executar();
    }
    c.FCalculoComProcessos = true;
    executar();
  };
  // Path F, the tail: health plan, salary-balance days and notifications.
  auto cauda = [&] {
    // Simulations skip the health plan and the salary-balance days but still give the notices.
    if (simulado == tsNenhum) GravarPlanoSaude(true);
    if (simulado == tsNenhum && (tipo == tncfRescisao || tipo == tncfRescisaoCompl) && !c.FCalculandoReciboFeriasResc)
      AtualizarDiasSaldoDeSalario();
    NotificarCriticaFuncOutroCont();
    NotificarFuncionariosComReciboUmTercoAberto();
    NotificarSeUsuarioAdmitidoTemInformacaoRateio();
    NotificarFuncRateioComPercentualDiferentede100();
    ExecutarNotificacoesCalculo();
  };

  // The first path that fits is taken, so a tax recalculation comes before a termination and a
  // termination before intermittent work. A simulation with a tax filter goes on to the later
  // paths. A contract without rows in the recalculation cursor leaves at once, without the tail.
  if (c.FOpcoesFiltroImpostos > 0 && simulado == tsNenhum) {
    // A. Tax recalculation.
    if (!LocalizarContrato(c.curCalculoEventoRecalcImp.get(), empresa, contrato)) return;
    ExecutarOutrosSQL();
    VerificarCalcularAvos13();
    seqCalculo();
    SQLCalculoEvento();
    if (c.RecalculoImpostosRescisao() && NaLinha(c.curRescisao.get())) {
      pl::TnClientDataSet& r = *c.curRescisao;
      // Column 42 is the termination's own payment date, which step 8 applies only to the
      // termination kinds.
      c.FDataPgto = r.Fields(42)->AsDateTime();
      // FGTS data is needed when column 31 is set, or when column 44 is set and the termination
      // type in column 41 is 5. The recalculation also leaves out rows with 1 in column 10, a test
      // the normal path does not make.
      if (r.Fields(10)->AsInteger() != 1 &&
          (Verdadeiro(r.Fields(31)) || (Verdadeiro(r.Fields(44)) && r.Fields(41)->AsInteger() == 5)))
        SQLFGTS();
    }
    // Replaces the company-wide answer of step 3: here the apportionment is used only when this
    // contract has rows of it to recalculate.
    c.FUtilRateio = LocalizarContrato(c.curCalculoRateioRecalcImp.get(), empresa, contrato);
    SQLFuncExcecao();
    eventos(true);
    cauda();
  } else if (c.FDataDemFunc != 0 &&
             !EntreTipos(tipo, {tncfFolhaComplAgrup, tncfDistrLucro, tncfParticLucroResult, tncfDecTerSal,
                                tncfRescisao, tncfRescisaoCompl}) &&
             !c.FCalculandoProvisao && !(simulado >= 3 && simulado <= 6)) {
    // B. A contract terminated in the period: its termination is integrated.
    if (EntreTipos(tipo, {tncfNormal, tncfFolhaApurDifSalRascunhoCalc, tncfFolhaDissidioColet, tncfFolhaCompl}) &&
        simulado == tsNenhum && !c.FPgtoDissidioNaRescisao) {
      // Only real runs of the four payroll kinds integrate the termination; a dismissed contract
      // in another kind that reaches this path gets the tail alone. The error is thrown again with
      // a prefix that tells which integration failed.
      try {
        IntegrarRescisao();
      } catch (const std::exception& e) {
        throw pl::Exception(std::string("Integração rescisão com cálculo, erro: ") + "\r\n" + e.what());
      }
    }
    cauda();
  } else if (categoria == 111 && tipo == tncfNormal && (simulado == tsNenhum || simulado == 6)) {
    // C. Intermittent worker: integrated from the convocations.
    try {
      IntegrarIntermitente();
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Integração Intermitente com cálculo, erro: ") + "\r\n" + e.what());
    }
    cauda();
  } else {
    // D. Normal calculation.
    if (tipo == tncfAdiantSal) {
      // A refused advance ends the record with no events and no tail. RecebeAdto 2 refuses in the
      // month of admission, 3 refuses outright, and 4 refuses until the trial contract and its
      // extension are over: with 45 + 45 days, the advance starts when the payment date reaches
      // admission plus 90 days.
      if (FuncAfast()) return;
      const int recebeAdto = FuncInt(c, "RecebeAdto");
      if (recebeAdto == 2 && pl::StartOfTheMonth(c.FDataAdmFunc) == pl::StartOfTheMonth(c.FCompet)) return;
      if (recebeAdto == 3) return;
      if (recebeAdto == 4 &&
          c.FDataAdmFunc + FuncInt(c, "DiaContrExp") + FuncInt(c, "DiaProrrogContrExp") > c.FDataPgto)
        return;
    }

    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    // The column count is tested because columns up to 17 are read below.
    const bool temRecibo = NaLinha(rec) && rec->FieldCount() > 17;
    FNumeroMesesAfastProvisao = 0;
    if (temRecibo && rec->Fields(17)->AsInteger() == 5) {
      const pl::TDateTime inicioAquis = rec->Fields(5)->AsDateTime();
      FNumeroMesesAfastProvisao = pl::MonthsBetween(c.FDataFinal, inicioAquis);
      // Leaves are read only from six months on; below that the plain count of months stands.
      if (FNumeroMesesAfastProvisao >= 6) {
        // These are members and would otherwise keep the previous employee's values.
        FSemTermino = false;
        FDataIniAfast = 0;
        SQLAfastamentoProvisao();
        pl::TnClientDataSet* prov = c.FcurAfastamentoProvisao.get();
        if (Aberto(prov)) {
          for (prov->First(); !prov->Eof(); prov->Next()) {
            // Columns: start, end, days of medical leave.
            if (prov->Fields(1)->IsNull() || prov->Fields(1)->AsDateTime() == 0) {
              // One leave without an end decides alone, so the scan stops there.
              FSemTermino = true;
              break;
            }
            FDiasLicMed = prov->Fields(2)->AsInteger();
            // The first leave that reaches into the acquisition period fixes the date: its start
            // plus the days of medical leave, but not before the period itself.
            if (prov->Fields(1)->AsDateTime() >= inicioAquis && FDataIniAfast == 0)
              FDataIniAfast = std::max(inicioAquis, prov->Fields(0)->AsDateTime() + FDiasLicMed);
          }
        }
        if (FSemTermino) {
          const pl::TDateTime fimAquis = rec->Fields(16)->AsDateTime();
          // With an open leave, the count is kept only in the run whose window contains the end of
          // the acquisition period.
          if (!(fimAquis >= c.FDataInicial && fimAquis <= c.FDataFinal)) FNumeroMesesAfastProvisao = 0;
        } else {
          FNumeroMesesAfastProvisao = 0;
          // The 183rd day after the counted start decides: inside the run's window it gives 6,
          // before it 7, after it 0. A start 190 days before the window opens puts that day a week
          // before it and gives 7.
          FDataIniAfast += 183;
          if (FDataIniAfast >= c.FDataInicial && FDataIniAfast <= c.FDataFinal)
            FNumeroMesesAfastProvisao = 6;
          else if (FDataIniAfast < c.FDataInicial)
            FNumeroMesesAfastProvisao = 7;
        }
      }
    }

    c.FDataInicioPerAquis = temRecibo ? rec->Fields(5)->AsDateTime() : 0;
    c.FDataFinalPerAquis = temRecibo ? rec->Fields(16)->AsDateTime() : 0;
    // A vacation provision can lack a receipt. The period then comes from the provision row, but
    // only when that row belongs to this same contract.
    if (c.FCalculandoProvisao && tipo == tncfFerias && c.FDataInicioPerAquis == 0 && NaLinha(c.FcurProvisao.get()) &&
        c.FcurProvisao->Fields(0)->AsInteger() == empresa && c.FcurProvisao->Fields(1)->AsInteger() == contrato) {
      c.FDataInicioPerAquis = c.FcurProvisao->Fields(7)->AsDateTime();
      c.FDataFinalPerAquis = c.FcurProvisao->Fields(8)->AsDateTime();
    }
    // This only warns and the calculation goes on. Contract types with 0 in column 9 get no
    // warning.
    if ((EhCalculoProvisaoFerias() && c.FDataDemFunc == 0) || tipo == tncfFeriasColet) {
      const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
      if (c.FDataInicioPerAquis == 0 && NaLinha(tc) && tc->FieldCount() > 9 && tc->Fields(9)->AsInteger() != 0 &&
          c.FGerenteAviso)
        c.FGerenteAviso->AddAviso("Funcionário sem período aquisitivo aberto nesta competência!", empresa,
                                  contrato);
    }

    // Has to run before FTemFerias is read just below. Vacation kinds load their movements without
    // asking that flag; payroll and termination kinds load them only when it is set.
    c.VerificaTemFerias();
    if (EntreTipos(tipo, {tncfFerias, tncfFeriasColet}) || pl::GerandoContantes()) {
      SQLFeriasMovim();
    } else if (c.FTemFerias && EntreTipos(tipo, {tncfNormal, tncfFolhaApurDifSalRascunhoCalc, tncfFolhaDissidioColet,
                                                 tncfFolhaCompl, tncfAbonoSal, tncfRescisao, tncfRescisaoCompl})) {
      SQLFeriasMovimNormal();
    }
    CarregarEventoIntermitMovim();

    const pl::TDateTime dataRescCompl = PegarDataPgtoRescComplSeDentroPeriodo();
    if (c.FCalculandoProvisao || tipo == tncfFeriasColet) {
      const pl::TField* pgtoCompl = Func(c, "DataPgtoRescCompl");
      const bool semPgtoCompl = pgtoCompl == nullptr || pgtoCompl->IsNull();
      // The contract type's vacation-days table: none is no vacation right.
      const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
      const pl::TField* dirFerias = NaLinha(tc) ? tc->FindField("CODIGODIRFERIAS") : nullptr;
      // A cursor without this column is not taken as lack of vacation right; only a column that
      // reads as 0 is.
      const bool semDireito = dirFerias != nullptr && dirFerias->AsInteger() == 0;
      const char* motivo = nullptr;
      // Tests the date read from the employee row, because FDataDemFunc was left at 0 for
      // collective vacations outside a provision. The first reason that fits is the one passed on
      // to RetirarDoMes.
      if (dataDem != 0 && dataDem < c.FDataInicial && semPgtoCompl)
        motivo = "o contrato foi demitido antes da competência";
      else if (dataRescCompl != 0 && dataRescCompl < c.FDataInicial)
        motivo = "a rescisão complementar do contrato foi paga antes da competência";
      else if (c.FDiretor)
        motivo = "o contrato é de diretor";
      // No vacation right, no vacation provision (as the classic one).
      else if (EhCalculoProvisaoFeriasEmDias() && semDireito)
        motivo = "o tipo de contrato não dá direito a férias";
      if (motivo != nullptr) {
        // No run provisions it: the month's rows it kept go (a run without
        // processes for a company with them leaves that run's rows).
        if (EhCalculoProvisaoFeriasEmDias() && !(c.FEmpresaTemProcessos && !c.FCalculoComProcessos))
          TnMoxGravarDadosProvisaoFeriasEmDiasUtil::RetirarDoMes(c, motivo);
        // The contract ends here, with no events and no tail.
        return;
      }
    }

    // The insurance query is asked for only while its cursor is not active and the employee has
    // one of the two codes, so a run without insured employees does without it.
    if (!(c.FcurSeguro && c.FcurSeguro->Active()) &&
        (FuncInt(c, "CodigoSeguro") != 0 || FuncInt(c, "CodigoSeguroProp") != 0))
      SQLSeguro();

    ExecutarOutrosSQL();
    seqCalculo();
    SQLCalculoEvento();
    ValidarDescontoAdiantamento();

    // Stricter than the location history: a schedule history that begins only after the end of the
    // run also stops the contract.
    if (!PosicionarUltimoAte(c.FcurFuncEscala.get(), empresa, contrato, 2, c.FDataFinal))
      throw pl::Exception("Funcionários sem histórico de escala!");
    // Reset first, so a schedule that is not found does not leave the previous employee's
    // workload. The count of absences in ControlaPerdaPeriodoAquisitivoPorFaltas divides by this
    // value, so it must be set before that call.
    c.FCargaDiaria = 0;
    if (LocalizarPrimeira(c.FcurEscala.get(), c.FcurFuncEscala->Fields(3)->Value()))
      c.FCargaDiaria = c.FcurEscala->Fields(4)->AsInteger();

    EncontraTipoAuxMatern();
    VerificarCalcularAvos13();
    ValidarContratoVerdeAmareloTemDireitoAvo13EFerias();
    c.FRescisao13.clear();

    if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
      if (NaLinha(c.curRescisao.get())) {
        pl::TnClientDataSet& r = *c.curRescisao;
        if (Verdadeiro(r.Fields(31)) || (Verdadeiro(r.Fields(44)) && r.Fields(41)->AsInteger() == 5)) SQLFGTS();
      }
      c.FRescisao13 = "Proporc";
      for (const char* estrut : {"04.02", "04.04", "04.05", "04.06"}) {
        // Stops at the first structure whose search changed the value, so 04.02 takes precedence
        // over 04.04, 04.05 and 04.06. If none changes it, "Proporc" stands.
        if (c.FRescisao13 != "Proporc") break;
        Procurar13Integral(estrut);
      }
      ValidarDescontoAdiantamento13Rescisao();
      ValidarFeriasVencidasSemRecibo();
      ValidarComplementarComoRescisao();
    }

    // Comes before the events, so the period's situation and receipt are already written when they
    // run.
    ControlaPerdaPeriodoAquisitivoPorFaltas();
    eventos(false);
    cauda();
    return;
  }
}

// ---- Procedure lists of the run -----------------------------------------------------------------

TmoxOProcedBase* TmoxOCalculo::PegarGerentePlanoSaude() {
  // Returns a pointer that the list item still owns, or null while that procedure has not been
  // created; nothing is created here.
  for (const auto& item : ListaSOUS)
    if (pl::CompareText(item->Nome, "moxOProced068") == 0 && item->Instancia) return item->Instancia.get();
  return nullptr;
}

// The health-plan items of the previous employee are not carried into the next.
void TmoxOCalculo::LimparListaPlanoSaude() {
  // A dynamic_cast of a null pointer gives null, so nothing happens when the procedure was not
  // used yet.
  if (auto* p = dynamic_cast<TnGerentePlanoSaudeProced*>(PegarGerentePlanoSaude())) p->GerentePlanoSaude().Clear();
}

void TmoxOCalculo::LimparListaPensao() {
  // Empties the list inside the instance and keeps the instance itself for the next employee.
  for (const auto& item : ListaSOUS)
    if (pl::CompareText(item->Nome, "moxOProced055") == 0 && item->Instancia)
      if (auto* proced = dynamic_cast<TnListaPensaoProced*>(item->Instancia.get()))
        proced->GetListaPensDados().clear();
}

// Needs FPreCalculo to be set already, since it is used without a test.
void TmoxOCalculo::CalcularHoraProfAntigo() { FContainer->FPreCalculo->CalcularHoraProfAntigo(); }

void TmoxOCalculo::CarregarCursorCalculosPeriodo() { CarregarCursorPerCalculoCalcs(); }
