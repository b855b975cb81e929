// The adjustment run of a collective agreement: the cursors every kind of run
// loads, and the draft rows of the agreement's employees, one company at a
// time in a transaction of its own.
#include <exception>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LoteColunas.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/ValorNaEscala.h"
#include "platform/db/builders/BlockCommand.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryadjust/nMoxDPReajusteSalarialAcordoConvDissidio.h"
#include "staffdesk/salaryhistory/nMoxDPLancSalario.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

// Loads the data of an adjustment run and turns each employee's salary in force into a draft row
// of the agreement's batch. The Carregar methods fill the cursors and maps first, since
// ReajustarSalario walks the company cursor and ProcessarFuncionario the employee cursor without
// loading them. Each company's rows are computed in memory and then written in one transaction, so
// a failure undoes that company and leaves the earlier ones committed. When
// PrepararRascunhoEmMemoria allows it, the committed rows are also kept in FRascunho in the shape
// the batch query would give. LiberarCursores drops all this state, including the cached
// proportional percentages and sequences, so that the next run reads it again.
int Int(const TnClientDataSet& ds, std::string_view campo) { return CampoInt(ds, campo); }
double Num(const TnClientDataSet& ds, std::string_view campo) { return CampoNum(ds, campo); }
TDateTime Dt(const TnClientDataSet& ds, std::string_view campo) { return CampoData(ds, campo); }

// Null counts as off. The text is trimmed and upper-cased before the comparison, so " s " is on,
// while "N" or "2" is off.
bool FlagLigada(const TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FieldByName(campo);
  if (f->IsNull()) return false;
  const std::string v = UpperCase(Trim(f->AsString()));
  return v == "1" || v == "S" || v == "T";
}

}  // namespace

// --- cursors -------------------------------------------------------------------------------------

std::string TnMoxDPReajusteSalarialAcordoConvDissidio::PegarFiltroSQL() const {
  // Every clause begins with AND, so that an empty union selection leaves a
  // valid text.
  return FilterInterval("FS.CodigoSind", FCodigoSind) + FilterInterval("FC.CodigoEmpresa", FCodigoEmpresa) +
         FilterInterval("FC.CodigoFuncContr", FCodigoFuncContr) + FilterInterval("FL.CodigoEstab", FCodigoEstab) +
         FilterInterval("FL.ClassifOrgan", FClassifOrgan, tiString) +
         FilterInterval("FC.CodigoTipoContr", FCodigoTipoContr);
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarEmpresa() {
  // WHERE 1 = 1 lets the filter be appended as an AND clause or left out. The order by company is
  // also the order in which the run commits them.
  FcurEmpresa = ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE 1 = 1 " +
                            FilterInterval("CODIGOEMPRESA", FCodigoEmpresa) + " ORDER BY CODIGOEMPRESA");
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarFuncionario() {
  const std::string filtro = PegarFiltroSQL();
  // The filter becomes part of the query text through Format, while the date goes as a parameter,
  // cut to the day so that a time part does not shift the comparison.
  FcurFunc = ExecutarSQL(Format(PegarSQL("ReajusteDissidioFunc01"), {filtro}), Variant::FromDate(DateOf(FDataAlteracao)));
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarEscala() {
  FcurEscala.clear();
  auto ds = ExecutarSQL(
      "SELECT E.CODIGOESCALA, E.CARGAHORMENSAL,      E.CARGAHORSEMANAL,     E.CARGAHORDIARIA       FROM ESCALA E          ");
  FCargaEscala.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    FcurEscala[Int(*ds, "CODIGOESCALA")] = Num(*ds, "CARGAHORMENSAL");
    // Two maps are kept for the same column: FcurEscala has the number used to convert the
    // normative salary, FCargaEscala the raw Variant that goes into the in-memory draft's row.
    FCargaEscala[Int(*ds, "CODIGOESCALA")] = ds->FieldByName("CARGAHORMENSAL")->AsVariant();
  }
}

// Keeps one salary per company, contract and class type. FcurFuncSal holds the rows and
// FcurFuncSalChave maps the key to a position in it, so both must be cleared and filled together.
void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarFuncSalario() {
  FcurFuncSal.clear();
  FcurFuncSalChave.clear();
  const std::string filtro = FilterInterval("FS.CodigoEmpresa", FCodigoEmpresa, tiNumeric, 0, false) +
                             FilterInterval("FS.CodigoFuncContr", FCodigoFuncContr);
  auto ds = ExecutarSQL(Format(PegarSQL("FuncSalario16"), {filtro}), Variant::FromDate(FDataAlteracao));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnSalarioAtual s;
    s.CodigoEmpresa = Int(*ds, "CODIGOEMPRESA");
    s.CodigoFuncContr = Int(*ds, "CODIGOFUNCCONTR");
    s.TipoSalario = Int(*ds, "TIPOSALARIO");
    s.CodigoProfTipoAula = Int(*ds, "CODIGOPROFTIPOAULA");
    s.Seq = Int(*ds, "SEQ");
    s.DataInicial = Dt(*ds, "DATAINICIAL");
    s.ValorSal = Num(*ds, "VALORSAL");
    s.ComplSal = Num(*ds, "COMPLSAL");
    s.AntecSal = Num(*ds, "ANTECSAL");
    s.SalCarne = Num(*ds, "SALCARNE");
    s.ValorAula = Num(*ds, "VALORAULA");
    const auto chave = std::make_tuple(s.CodigoEmpresa, s.CodigoFuncContr, s.CodigoProfTipoAula);
    // The first row read for a key wins and later ones are ignored, so the order of the query
    // decides which salary is kept.
    if (FcurFuncSalChave.count(chave)) continue;
    // The size is taken before push_back, which makes it the index of the row about to be added: 0
    // for the first, 1 for the second.
    FcurFuncSalChave[chave] = FcurFuncSal.size();
    FcurFuncSal.push_back(s);
  }
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarNormativo() {
  FCurNormativo.clear();
  // One row per union: the employees' cursor has each contract's union in force.
  auto ds = ExecutarSQL("SindNormativo04", VarArrayOf({FCodigoDissidio, Variant::FromDate(FDataAlteracao),
                                                       Variant::FromDate(FDataDissidio)}));
  // Assignment through the index means that, if a union came twice, its last row would replace the
  // earlier one.
  for (ds->First(); !ds->Eof(); ds->Next())
    FCurNormativo[Int(*ds, "CODIGOSIND")] = TnNormativo{FlagLigada(*ds, "ESCALA"), Num(*ds, "VLRSALNORMATIVO")};
}

// Fills the list of class types in force and, beside it, a set of the same keys.
// ProcessarFuncionario asks the set whether a teacher's class type may receive a percentage.
void TnMoxDPReajusteSalarialAcordoConvDissidio::CarregarFuncContratoProf() {
  FCurFuncContratoProf.clear();
  FCurFuncContratoProfChave.clear();
  // Status 1: the class type is in force.
  auto ds = ExecutarSQL(
      "Select FC.CodigoEmpresa, FC.CodigoFuncContr, FCP.CodigoProfTipoAula, PTA.DescrProfTipoAula from FuncContrato FC "
      "join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr "
      "join ProfTipoAula PTA on PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula "
      "where FCP.DataFinal is null and FCP.Status = 1 " +
      FilterInterval("FC.CodigoEmpresa", Trim(Param("pCodigoEmpresa"))) +
      FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr"))) +
      FilterInterval("FCP.CodigoProfTipoAula", Trim(Param("pCodigoProfTipoAula"))) +
      " order by FC.CodigoEmpresa, FC.CodigoFuncContr, FCP.CodigoProfTipoAula");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnProfContrato p{Int(*ds, "CODIGOEMPRESA"), Int(*ds, "CODIGOFUNCCONTR"), Int(*ds, "CODIGOPROFTIPOAULA"),
                     Trim(ds->FieldByName("DESCRPROFTIPOAULA")->AsString())};
    // insert reports false for a key already in the set, so a repeated row does not enter the list
    // twice.
    if (!FCurFuncContratoProfChave.insert({p.CodigoEmpresa, p.CodigoFuncContr, p.CodigoProfTipoAula}).second) continue;
    FCurFuncContratoProf.push_back(std::move(p));
  }
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::LiberarCursores() {
  FcurEmpresa.reset();
  FcurFunc.reset();
  FcurPercProp.reset();
  // The flag goes with the cursor: left true, PercentualProporcional would walk a cursor that has
  // just been released.
  FPercPropLido = false;
  FcurEscala.clear();
  FcurFuncSal.clear();
  FcurFuncSalChave.clear();
  FCurNormativo.clear();
  FCurFuncContratoProf.clear();
  FCurFuncContratoProfChave.clear();
  // The next sequences are cached for a whole run. After a run has written rows or salaries have
  // changed they must be read again, which the reset forces.
  FListaSeq.reset();
  FRascunhoEmMemoria = false;
  FRascunho.reset();
  FDescricoesSalario.clear();
  FCargaEscala.clear();
  FDescrTipoAula.clear();
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::PrepararRascunhoEmMemoria() {
  FRascunho.reset();
  FDescricoesSalario.clear();
  FDescrTipoAula.clear();
  // The batch query hides a contract's row behind a later sequence of
  // another batch of the agreement at the date, and filters the companies of
  // pCodigoEmpresaLote: then the grid reads the batch.
  FRascunhoEmMemoria =
      Trim(Param("pCodigoEmpresaLote")).empty() && StrToIntDef(Trim(Param("pCodigoLote")), 0) <= 0 &&
      ExecutarSQL(TnMoxTabSalPercSQL::ConsultarEmpresaReajusteSalConfDissidio("", FCodigoDissidio, FDataAlteracao))
          ->Eof();
  // From here FRascunho stays null when the in-memory draft is not possible, and
  // ProcessarFuncionario tests that pointer to know whether to collect the extra columns.
  if (!FRascunhoEmMemoria) return;
  auto pta = ExecutarSQL("SELECT CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA FROM PROFTIPOAULA");
  for (pta->First(); !pta->Eof(); pta->Next()) FDescrTipoAula[pta->Fields(0)->AsInteger()] = pta->Fields(1)->AsVariant();
  FRascunho = std::make_unique<TnClientDataSet>();
  const std::string_view tipos = TnMoxTabSalPercSQL::kTiposReajusteSalConf;
  for (std::size_t i = 0; i < tipos.size(); ++i)
    FRascunho->AddField(TnMoxTabSalPercSQL::kColunasReajusteSalConf[i],
                        tipos[i] == 'I' ? ftInteger : tipos[i] == 'D' ? ftDate : ftFloat);
  // These five follow the table's columns in the order in which ProcessarFuncionario fills
  // leitura. AppendRecord assigns by position, so a change here must be made there too.
  FRascunho->AddField("NOMEFUNC", ftString, 100);
  FRascunho->AddField("DATAADM", ftDate);
  FRascunho->AddField("DATADEM", ftDate);
  FRascunho->AddField("CARGAHORMENSAL", ftFloat);
  FRascunho->AddField("DESCRPROFTIPOAULA", ftString, 60);
  FRascunho->CreateDataSet();
}

// Creates the command block on first use and returns the same one afterwards. Commands added to it
// wait until ExecuteBlock, so whoever abandons a transaction has to clear them.
TBlockCommand& TnMoxDPReajusteSalarialAcordoConvDissidio::GetBlock() {
  if (!FBlock) FBlock = std::make_unique<TAutoExecBlockCommand>(nDMConexao(), nDMConexao()->PegarTipoCon(), 0);
  return *FBlock;
}

// --- the run -------------------------------------------------------------------------------------------

bool TnMoxDPReajusteSalarialAcordoConvDissidio::EhAdmitidoAntesDataBase(TDateTime dataAdm) const {
  // Compares months, not days. With a base date of 15/05, an admission on 30/04 counts as before
  // it, and one on 01/05 does not, because both fall in May.
  return StartOfTheMonth(FDataDissidio) > StartOfTheMonth(dataAdm);
}

// Tells whether a dismissal leaves the employee in the adjustment. No date, or a zero one, means
// still employed. Otherwise the month of dismissal must not come before FCompIniDissidio: with
// 01/05 there, a dismissal on 20/05 enters and one on 30/04 does not.
bool TnMoxDPReajusteSalarialAcordoConvDissidio::DemitidoEntraParaReajuste(const TField& dataDem) const {
  if (dataDem.IsNull() || dataDem.AsDateTime() <= 0) return true;
  return !(StartOfTheMonth(dataDem.AsDateTime()) < FCompIniDissidio);
}

// Finds the percentage registered for the admission month, and falls back to FPercentualGeral when
// the agreement has none for it. A FDiaCalcPerc of 1 or more first moves the admission forward by
// that many days: with 15, an admission on 20/03 is looked up as 04/04 and takes April's
// percentage.
double TnMoxDPReajusteSalarialAcordoConvDissidio::PercentualProporcional(TDateTime dataAdm) {
  const TDateTime referencia = FDiaCalcPerc >= 1 ? dataAdm + FDiaCalcPerc : dataAdm;
  // The test uses the real admission date, not the shifted one. Zero gives a factor of 1 in the
  // caller.
  if (!EhAdmitidoAntesDataBase(dataAdm)) return 0;
  try {
    // The table is read once per run, on the first employee who needs it. The flag is set only
    // after the query succeeds, so a failed read is tried again.
    if (!FPercPropLido) {
      FcurPercProp = ExecutarSQL(" SELECT COMPET, PERCENTUAL    FROM SINDDISSIDIOPERCPROP   WHERE CODIGOSINDDISSIDIO = " +
                                 IntToStr(StrToIntDef(Trim(Param("pCodigoSindDissidio")), 0)));
      FPercPropLido = true;
    }
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(referencia, ano, mes, dia);
    for (FcurPercProp->First(); !FcurPercProp->Eof(); FcurPercProp->Next()) {
      int a = 0, m = 0, d = 0;
      DecodeDate(Dt(*FcurPercProp, "COMPET"), a, m, d);
      if (a == ano && m == mes) return Num(*FcurPercProp, "PERCENTUAL");
    }
  } catch (const std::exception&) {
    throw Exception("Não foi possível localizar os percentuais proporcionais cadastrado para o Dissídio!");
  }
  return FPercentualGeral;
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::ReajustarSalario() {
  // Reset once per run, not per company: after one employee has passed the normative lookup, the
  // check at the end of ProcessarFuncionario stays quiet for the companies that follow.
  FControlarNormativo = false;
  PrepararRascunhoEmMemoria();
  for (FcurEmpresa->First(); !FcurEmpresa->Eof(); FcurEmpresa->Next()) {
    const int empresa = Int(*FcurEmpresa, "CODIGOEMPRESA");
    if (FCodigoEmpresa.empty() || CheckInInclusion(Variant(empresa), FCodigoEmpresa))
      ProcessarFuncionario(empresa, FcurEmpresa->FieldByName("NOMEEMPRESA")->AsString());
  }
}

// Works in three stages: it computes the rows of the company, writes them in a transaction, and
// after the commit copies them to FRascunho. A rolled-back company therefore never reaches the
// in-memory draft. When FRascunho exists, linhas and leitura grow together, and index i in both is
// the same employee.
void TnMoxDPReajusteSalarialAcordoConvDissidio::ProcessarFuncionario(int empresa, const std::string&) {
  std::map<int, int> empresaDissidio;
  std::vector<std::vector<Variant>> linhas;
  // What the batch query would read with each row: name, admission, the
  // contract's dismissal, monthly minutes of the schedule, class type.
  std::vector<std::vector<Variant>> leitura;
  // The run's companies and contracts: the same list for every company. The
  // run writes at the alteration date or the day after the salary row of
  // that date, and the batch's rows at the alteration date: earlier dates
  // are not read.
  if (!FListaSeq)
    FListaSeq = TnUtilSalario::ListaProximaSeq(Trim(Param("pCodigoEmpresa")), Trim(Param("pCodigoFuncContr")),
                                               DateOf(FDataAlteracao));
  TnClientDataSet* lista = FListaSeq.get();
  const TnRegraSalarioDissidio regra{FAplicar, FConsiderarNormativo};
  // The effect date is stored only when the panel gives one and the motive takes it; otherwise
  // every row of the run gets null.
  const bool usaEfeito = !Trim(Param("pDataEfeito")).empty() && lote_.MotivoUsaDataEfeito(FCodigoMotivo);
  const Variant dataEfeito = usaEfeito ? Variant::FromDate(Item("pDataEfeito").GetAsDate()) : Variant::Null();
  const int usuario = nDMConexao() ? nDMConexao()->CodigoUsuario() : 0;

  TnClientDataSet& f = *FcurFunc;
  for (f.First(); !f.Eof(); f.Next()) {
    // The cursor holds the employees of the whole selection, so each company's pass skips the
    // others.
    if (Int(f, "CODIGOEMPRESA") != empresa) continue;
    const int contrato = Int(f, "CODIGOFUNCCONTR");
    const int tipoAula = Int(f, "CODIGOPROFTIPOAULA");
    // a. the union's normative salary
    auto norm = FCurNormativo.find(Int(f, "CODIGOSIND"));
    // With options 1 and 2 an employee whose union has no normative salary gets no row. With the
    // other options the calculation goes on with a normative of 0.
    if (norm == FCurNormativo.end() && (FConsiderarNormativo == 1 || FConsiderarNormativo == 2)) continue;
    // b. the salary in force, read with the employee
    TnSalarioAtual s;
    s.TipoSalario = Int(f, "TIPOSALARIO");
    s.DataInicial = Dt(f, "DATASALARIO");
    s.ValorSal = Num(f, "VALORSAL");
    s.ComplSal = Num(f, "COMPLSAL");
    s.AntecSal = Num(f, "ANTECSAL");
    s.ValorAula = Num(f, "VALORAULA");
    // Set before the dismissal test, so that a dismissed employee still proves that a normative
    // salary is registered.
    FControlarNormativo = true;
    if (!DemitidoEntraParaReajuste(*f.FieldByName("DATADEM"))) continue;

    const TDateTime dataAdm = Dt(f, "DATAADM");
    // A salary in force that began before the alteration date lets the new one start on that date.
    // Otherwise the new one starts the day after it: for an alteration on 01/05, a salary from
    // 01/03 gives 01/05 and one from 01/05 gives 02/05.
    const TDateTime dataInicial = s.DataInicial < FDataAlteracao ? FDataAlteracao : s.DataInicial + 1;
    const double salarioAnterior = tipoAula > 0 ? s.ValorAula : s.ValorSal;
    double percentual = 0;
    // A class type that is not in force for the contract keeps a percentage of 0, hence a factor
    // of 1.
    if (tipoAula <= 0 || FCurFuncContratoProfChave.count({empresa, contrato, tipoAula}))
      percentual = PercentualProporcional(dataAdm);
    // A percentage of 5.5 becomes a factor of 1.055.
    const double fator = percentual / 100 + 1;
    const bool antes = EhAdmitidoAntesDataBase(dataAdm);
    double normativo = 0;
    if (norm != FCurNormativo.end()) {
      auto esc = FcurEscala.find(Int(f, "CODIGOESCALA"));
      normativo = NormativoNaUnidade(norm->second.VlrSalNormativo, s.TipoSalario, norm->second.Escala,
                                     esc == FcurEscala.end() ? 0 : esc->second);
    }
    const double salario = CalcularSalarioDissidio(regra, salarioAnterior, s.TipoSalario, fator, antes, normativo);
    const double antecipacao = CalcularParcelaDissidio(FAplicar, 2, s.AntecSal, fator);
    const double complemento = CalcularParcelaDissidio(FAplicar, 3, s.ComplSal, fator);
    Variant salarioAtual(salario), antecAtual(antecipacao), complAtual(complemento);
    double atual = salario;
    // Unless FIntegrar is 1, the advance and the complement are added into the salary and their
    // own columns become null: 1000, 50 and 20 are stored as 1070, null, null.
    if (FIntegrar != 1) {
      atual = salario + antecipacao + complemento;
      salarioAtual = Variant(atual);
      antecAtual = Variant::Null();
      complAtual = Variant::Null();
    }
    int aplicar = 1;
    // A row that changes nothing starts unticked, except for commission and task salaries. The
    // comparison uses the integrated total, so an unchanged 1000 with an advance of 50 gives 1050
    // and stays ticked.
    if (atual == salarioAnterior && s.TipoSalario != tsComissao && s.TipoSalario != tsTarefa) aplicar = 0;

    int seq = 1;
    if (lista->FindKey({empresa, contrato, Variant::FromDate(dataInicial)}))
      seq = lista->FieldByName("SEQUENCIAL")->AsInteger();
    // The establishment in force at the alteration date, the employee's.
    // Room for the grid's columns read with the row (no second allocation
    // when the draft's record is completed below).
    std::vector<Variant>& linha = linhas.emplace_back();
    linha.reserve(std::string_view(TnMoxTabSalPercSQL::kTiposReajusteSalConf).size() + (FRascunho ? 5 : 0));
    // The order is that of kTiposReajusteSalConf. The type letters, the column list and
    // kVariaveisReajusteSalConf all address these values by position.
    linha = {FCodigoDissidio, FCodigoReajusteSalConf, empresa, Int(f, "CODIGOESTAB"), contrato,
             Variant::FromDate(FDataAlteracao), s.TipoSalario, salarioAnterior, s.AntecSal, s.ComplSal,
             RoundValor(percentual, 6), salarioAtual, antecAtual, complAtual, tipoAula, 1, usuario,
             FCodigoMotivo, aplicar, seq, dataEfeito};
    empresaDissidio.emplace(empresa, FCodigoDissidio);
    if (FRascunho) {
      const TField* escala = f.FieldByName("CODIGOESCALA");
      auto carga = escala->IsNull() ? FCargaEscala.end() : FCargaEscala.find(escala->AsInteger());
      auto descr = FDescrTipoAula.find(tipoAula);
      leitura.push_back({f.FieldByName("NOMEFUNC")->AsVariant(), f.FieldByName("DATAADM")->AsVariant(),
                         f.FieldByName("DATADEMCONTRATO")->AsVariant(),
                         carga == FCargaEscala.end() ? Variant::Null() : carga->second,
                         descr == FDescrTipoAula.end() ? Variant::Null() : descr->second});
      const TField* d = f.FieldByName("DESCRSAL");
      // emplace keeps the first description of a contract, so a teacher with several class types
      // has one entry.
      FDescricoesSalario[empresa].emplace(contrato, d->IsNull() ? std::string() : d->AsString());
    }
  }

  ComecarTransacao();
  try {
    // The company's draft rows as one prepared statement, with the values
    // they share in its text, on Firebird; as one statement on PostgreSQL.
    // In the block's transaction.
    GravarSindDissidioEmpresa(empresaDissidio);
    // Runs the queued company link inside the transaction, ahead of the draft rows.
    GetBlock().ExecuteBlock();
    if (nDMConexao() && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL) {
      ExecutarSQLLoteColunas(TnMoxTabSalPercSQL::InsertReajusteSalConfLote(),
                             TnMoxTabSalPercSQL::InsertReajusteSalConfColunas(),
                             TnMoxTabSalPercSQL::kTiposReajusteSalConf, linhas);
    } else if (!linhas.empty()) {
      std::vector<std::vector<Variant>> variaveis;
      variaveis.reserve(linhas.size());
      for (const auto& l : linhas) {
        std::vector<Variant>& v = variaveis.emplace_back();
        // Only the columns that differ between rows are sent as parameters. The others are written
        // once in the statement's text, which works because they are the same for the whole
        // company.
        for (std::size_t c : TnMoxTabSalPercSQL::kVariaveisReajusteSalConf) v.push_back(l[c]);
      }
      ExecutarSQLLote(TnMoxTabSalPercSQL::InsertReajusteSalConfEmpresa(FCodigoDissidio, FCodigoReajusteSalConf, empresa,
                                                                      FDataAlteracao, 1, usuario, FCodigoMotivo,
                                                                      dataEfeito),
                      variaveis);
    }
    ComitarTransacao();
  } catch (...) {
    // Commands still queued would otherwise run with the next block, in another transaction.
    GetBlock().LimparCommands();
    DesfazerTransacao();
    throw;
  }
  if (FRascunho) {
    // The rows as the batch query reads them: dates without time, amounts
    // as the table keeps them.
    const std::string_view tipos = TnMoxTabSalPercSQL::kTiposReajusteSalConf;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      std::vector<Variant>& v = linhas[i];
      for (std::size_t c = 0; c < tipos.size(); ++c) {
        if (v[c].IsClear()) continue;
        // Amounts are brought to the decimals of their column, so the in-memory row shows what a
        // read from the table would show. Nulls were passed over above and stay null.
        if (tipos[c] == 'N') v[c] = Variant(ValorNaEscala(v[c].AsFloat(), TnMoxTabSalPercSQL::CasasReajusteSalConf(c)));
        if (tipos[c] == 'D') v[c] = Variant::FromDate(DateOf(v[c].AsDateTime()));
      }
      for (Variant& x : leitura[i]) v.push_back(std::move(x));
      FRascunho->AppendRecord(v);
    }
  }
  // Reached without the flag only when every employee so far was skipped for want of a normative
  // salary, so this company has written no rows.
  if ((FConsiderarNormativo == 1 || FConsiderarNormativo == 2) && !FControlarNormativo)
    throw Exception("Para o campo Considerar Normativo nas opções:  1-Sempre e 2-Somente quando menor,\r\n"
                    "é necessário que exista cadastro de Sindicato Normativo vinculado ao dissídio no Passo 2. "
                    "Verifique!");
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::GravarSindDissidioEmpresa(const std::map<int, int>& empresas) {
  for (const auto& [empresa, dissidio] : empresas) {
    // Looks for the link first, so that repeating a run for the same company does not insert it
    // twice. The insert is only queued here and runs with the caller's ExecuteBlock.
    auto ds = ExecutarSQL("SELECT CODIGOEMPRESA FROM SINDDISSIDIOEMPRESA WHERE CODIGOEMPRESA = " + ValorParaSQL(empresa) +
                          " AND CODIGOSINDDISSIDIOEMP = " + ValorParaSQL(dissidio));
    if (ds->Eof())
      GetBlock().AddCommand("INSERT INTO SINDDISSIDIOEMPRESA(CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP)                      "
                            "VALUES( " + ValorParaSQL(empresa) + "," + ValorParaSQL(dissidio) + ")");
  }
}

}  // namespace staffdesk
