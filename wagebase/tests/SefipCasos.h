/*
 * Tests a SEFIP run from its arguments to the written file, on a database that fixtures seed with
 * known rows. The base fixture makes a private folder, registers a recording debit module and
 * clears the process-wide logs; derived fixtures add the rows their tests read. Subclasses of the
 * generator open protected members, and one also replaces record writers, so that run control is
 * tested apart from record content. Work rows reach the generator through CLCSEFIP under a run id,
 * which has to be set or drawn before rows are inserted or cursors opened.
 */
#pragma once
// The SEFIP generator's run and work table on a fresh database (Firebird,
// and PostgreSQL with FOLHA_PG). The record writers not built yet are
// replaced by a test double that writes lines of known content, and the FGTS
// debit module by a recording stand-in registered under its class name.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <span>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PermissaoFetchAll.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipConst.h"
#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_sefip {

namespace fs = std::filesystem;
using pl::EncodeDate;
using pl::Variant;

// ---------------------------------------------------------------- debit module stand-in

// What the stand-in received at each Executar.
struct TExecucaoDebito {
  // Plain copies taken while Executar runs, since the run frees the module before a test looks at
  // the results. linhasFGTS is the size of the module's list at that moment, so rows left over
  // from the previous company would show up as a higher count.
  int empresa = 0, estab = 0, imposto = 0, variacao = 0, fpas = 0, tipoArq = 0, linhasFGTS = 0;
  bool digital = false, primeira = false;
  std::string dataIni, dataFim, funcs, funcsFiltro;
};
// A static inside an inline function is one object for the whole program, even when several
// translation units include this header. The log therefore outlives the module instances and also
// the tests, which is why SetUp empties it.
inline std::vector<TExecucaoDebito>& ExecucoesDebito() {
  static std::vector<TExecucaoDebito> v;
  return v;
}
// Counts constructions, not live instances, and never goes down by itself: SetUp puts it back to
// zero. Tests use it to tell one module shared by all companies of a run (1) from one module per
// run (2 after two runs).
inline int& DebitosCriados() {
  static int n = 0;
  return n;
}

// Substituto: the FGTS debit module, in tests — records what the SEFIP run hands to it.
class TDebitoFGTSGravador : public pl::TnDMDovodOroza {
 public:
  // The list is created here, so it is ready before the walk appends its first worker. Changing
  // the order of the fields would put the contract number into another column, because the double
  // passes one value and it lands in the first field.
  TDebitoFGTSGravador() {
    ++DebitosCriados();
    // The fields of the module's per-employee FGTS list (contract first: the
    // double of the walk appends the contract alone).
    cds.AddField("CodigoFuncContr", pl::ftInteger);
    cds.AddField("CodigoEmpresa", pl::ftInteger);
    cds.AddField("DataLctoCtr", pl::ftDate);
    cds.AddField("TipoFGTS", pl::ftSmallint);
    cds.AddField("Seq", pl::ftSmallint);
    cds.AddField("CodigoEstab", pl::ftInteger);
    cds.AddField("ModalidadeArquivo", pl::ftSmallint);
    cds.AddField("BaseCalculo", pl::ftFloat);
    cds.AddField("ValorDevido", pl::ftFloat);
    cds.AddField("ValorAdicDevido", pl::ftFloat);
    cds.AddField("ChaveDebitoFGTS", pl::ftInteger);
    cds.AddField("PeriodoCalculo", pl::ftString, 100);
    cds.CreateDataSet();
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  // Reads the nine items declared in Form by alias, so an alias renamed there must be renamed here
  // too. The file type and the two flags do not come from the form: the link registered in SetUp
  // sets them on the object beforehand. Nothing is calculated; one entry is appended per call, so
  // the order of the log is the order of the companies.
  void Executar() override {
    TExecucaoDebito e;
    e.empresa = Item("pCodigoEmpresa").GetAsInteger();
    e.estab = Item("pCodigoEstab").GetAsInteger();
    e.imposto = Item("pCodigoImposto").GetAsInteger();
    e.variacao = Item("pVariacaoImposto").GetAsInteger();
    e.fpas = Item("pCodigoFPAS").GetAsInteger();
    e.dataIni = Param("pDataInicial");
    e.dataFim = Param("pDataFinal");
    e.funcs = Param("pFuncs");
    e.funcsFiltro = Param("pFuncsFiltro");
    e.tipoArq = tipoArq;
    e.digital = digital;
    e.primeira = primeira;
    e.linhasFGTS = cds.RecordCount();
    ExecucoesDebito().push_back(e);
  }
  // Written by the first function of the link in SetUp, before Executar copies them into the log.
  int tipoArq = 0;
  bool digital = false, primeira = false;
  // Reached by the run through the second function of the link. The double's worker walk appends
  // to it and Executar counts its rows.
  pl::TnClientDataSet cds;

 private:
  static const pl::ParamItemDef Form[];
};
// The two dates carry a dictionary entry, and the test of the items expects them as text in
// day/month/year form, such as 01/03/2024. The other items are declared by alias alone.
inline const pl::ParamItemDef TDebitoFGTSGravador::Form[] = {
    {.Alias = "pDataInicial", .Dicionario = "DICDATA"}, {.Alias = "pDataFinal", .Dicionario = "DICDATA"},
    {.Alias = "pCodigoEmpresa"},                         {.Alias = "pCodigoEstab"},
    {.Alias = "pCodigoImposto"},                         {.Alias = "pVariacaoImposto"},
    {.Alias = "pFuncs"},                                 {.Alias = "pFuncsFiltro"},
    {.Alias = "pCodigoFPAS"}};

// Defined after the array on purpose: inside the class Form is declared without a size, and the
// conversion to a span needs the number of elements, which is known only once the array is
// defined.
inline std::span<const pl::ParamItemDef> TDebitoFGTSGravador::FormParams() const { return Form; }

// Hands over a raw pointer, which the run has to free; tests check this by expecting zero
// instances of the class at the end. SetUp also uses the address of this function to find the
// module the class belongs to.
inline pl::TPersistentObj* CriarGravador() { return new TDebitoFGTSGravador(); }

// ---------------------------------------------------------------- the generator double

struct TEmpresaTeste {
  // With zero workers the company still gets its record 10 from the double, but no work row in
  // CLCSEFIP and no record 30.
  int empresa, estab, trabalhadores;
};

// The built run with the record writers of the next steps replaced: one
// CLCSEFIP row per worker, lines "00", "10", "30" of 360 characters.
class TSefipDuplo : public TmoxOSefip {
 public:
  using TmoxOSefip::CarregarDadosTerceiros;
  using TmoxOSefip::ExecutarSQLCLCSEFIP;

  // Drives the whole double: InicializaCursores writes the work rows from it and the record 10
  // walk steps through it by index. It must be filled before GenSefip and left alone while the run
  // goes on.
  std::vector<TEmpresaTeste> empresas;
  // The slash is there for the folder test: with separate files per company the folder has to come
  // out as "Empresa 0012 - AB LTDA", one level and without the slash.
  std::string codigoNomeEmp = "0012 - A/B LTDA";
  // Zero means no failure, so company code 0 cannot be used for this. The failure is thrown before
  // the worker count is looked at, so it also happens for a company without workers.
  int falharEmpresa = 0;      // the worker walk of this company fails
  int linhaCurtaEmpresa = 0;  // record 10 of this company is one character short
  bool naoGerar = false;      // FNaoGerarArquivo after the preparation
  bool semTabelaGPS = false;  // the work rows written, no establishment with its GPS table
  bool registro00Real = false;  // the built record 00 instead of the double's
  // Show how far a run got: a test that expects a refusal before the preparation checks that
  // chamadasInicializa is still zero, and chamadasArred counts the adjustments made when the run
  // is asked to round.
  int chamadasInicializa = 0, chamadasArred = 0;
  // The step status of each company, read while its record 10 is being written. It catches the
  // state in the middle of a run, which can no longer be seen afterwards because the status has
  // moved on to done or error.
  std::vector<pl::TnStatusEtapaCalcAuto> statusDurante;
  std::vector<int> impostosNoPasso;  // ACodigoImposto seen by the worker walk

  // Lets a test write work rows under an id of its own choice without running the preparation,
  // which would otherwise draw the id from the sequence.
  void SetIDCalculo(int id) { FIDCalculo = id; }
  using TmoxOSefip::ObterFiltroDataInicial;
  using TmoxOSefip::PegarFiltro13Tipo23;
  using TmoxOSefip::PegarFiltro13Tipo23Demitido;
  using TmoxOSefip::PegarRegraDissido;
  // The competence state that ValidacaoCampos and GenSefip leave.
  void Competencia(pl::TDateTime ini, pl::TnSefipTipoArquivo tipo, int codigo = 115, int agrupador = 0,
                   pl::TDateTime competIni = 0, pl::TDateTime competFim = 0) {
    // The start is expected to be the first day of a month. The end is then found by going one
    // month ahead and one day back: 1 March 2024 gives 1 April, then 31 March, whatever the length
    // of the month.
    DataInicial = ini;
    DataFinal = pl::IncDay(pl::IncMonth(ini), -1);
    FTipoArquivo = tipo;
    ACodigoImposto = codigo;
    FCodigoPerCalculoAgrupador = agrupador;
    // Zero means "not given", and both ends of the competence range then fall back to the start, a
    // range of one month.
    FCompetIni = competIni ? competIni : ini;
    FCompetFim = competFim ? competFim : ini;
  }

  // One CLCSEFIP source row of 37 columns.
  static std::string Linha(int id, int empresa, int estab, const char* classif, int tipo, int codigo,
                           const char* outEmp, double base, const char* de = "EMPRESA WHERE CODIGOEMPRESA = 12") {
    // Writes an amount with its type, so both databases see the same NUMERIC(16,2) and not a
    // literal whose type each one chooses by itself.
    auto n = [](double v) { return "CAST(" + std::to_string(v) + " AS NUMERIC(16,2))"; };
    // Eighteen values typed one by one, in the order of the column list; the first seven are taken
    // from the arguments. A null classif or outEmp becomes a typed NULL. A codigo of zero selects
    // TC.CODIGOTERC instead of a number, so the caller's `de` must then name a table with the
    // alias TC.
    std::vector<std::string> v = {
        "CAST(" + std::to_string(id) + " AS INTEGER)",
        "CAST(" + std::to_string(empresa) + " AS INTEGER)",
        "CAST(" + std::to_string(estab) + " AS INTEGER)",
        classif ? "CAST('" + std::string(classif) + "' AS VARCHAR(20))" : "CAST(NULL AS VARCHAR(20))",
        "CAST(" + std::to_string(tipo) + " AS INTEGER)",
        codigo ? "CAST(" + std::to_string(codigo) + " AS INTEGER)" : "TC.CODIGOTERC",
        outEmp ? "CAST(" + std::string(outEmp) + " AS INTEGER)" : "CAST(NULL AS INTEGER)",
        "CAST('11222333000181' AS VARCHAR(18))", "CAST('1' AS CHAR(1))", "CAST(1 AS SMALLINT)",
        "CAST(NULL AS DATE)", "CAST(NULL AS VARCHAR(30))", "CAST(NULL AS INTEGER)", "CAST(NULL AS INTEGER)",
        "CAST(NULL AS DATE)", "CAST(NULL AS DATE)", "CAST(NULL AS INTEGER)", "CAST(1 AS INTEGER)"};
    // Fills columns 19 to 37 with amounts that differ from each other, so a swapped column shows.
    // Column 19 is 0, column 21 is the base itself and the others are base / 10 + their number.
    // With base 100, column 20 (DEDUCAO) is 10 + 20 = 30; with base 0, column 37 (CONTRIBTERC) is
    // 37. Expected values in several tests rest on this formula.
    for (int i = 19; i <= 37; ++i) v.push_back(n(i == 21 ? base : (i == 19 ? 0 : base / 10 + i)));
    const std::string colunas = TnMoxOSefipSql::ColunasCLCSEFIP();
    std::string s = "SELECT ";
    std::size_t ini = 0;
    // Pairs each value with the next name of the generator's own column list, split at ", ". The
    // list has to hold the same 37 columns in the same order. The last name has no separator after
    // it and is taken up to the end of the text.
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::size_t fim = colunas.find(", ", ini);
      s += (i ? ", " : "") + v[i] + " AS " + colunas.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
      ini = fim + 2;
    }
    // The default source is company 12, which SetUp inserts once, so the select gives exactly one
    // row. A source with more rows, such as the third-party table, gives one work row for each of
    // them.
    return s + " FROM " + de;
  }

 protected:
  // Stands in for the preparation: draws a run id, writes one work row per worker and sets the
  // name and the flag the run reads afterwards. Worker k gets code 100 + k and base 1000 + k, so a
  // company of two workers has codes 101 and 102. Rows are committed before the walk starts, so a
  // failing run has to delete them itself; tests count on that.
  void InicializaCursores() override {
    ++chamadasInicializa;
    pl::TTransacao t;
    FIDCalculo = static_cast<int>(pl::PegarProximaSequence("GEN_IDCLCSEFIP"));
    for (const TEmpresaTeste& e : empresas)
      for (int k = 1; k <= e.trabalhadores; ++k)
        ExecutarSQLCLCSEFIP(Linha(FIDCalculo, e.empresa, e.estab, "01", 1, 100 + k, nullptr, 1000 + k), "");
    t.Commit();
    ACodigoNomeEmp = codigoNomeEmp;
    FNaoGerarArquivo = naoGerar;
  }
  // Two characters of type and 358 of filler make the 360 that GravarLinha accepts. With
  // registro00Real the call goes to the built writer, which then needs an accountant in the
  // database.
  void RegistroTipo00() override {
    if (registro00Real) return TmoxOSefip::RegistroTipo00();
    ALinha = "00" + std::string(358, 'H');
    GravarLinha("00", "");
  }
  // Starting past the last company is how semTabelaGPS works: the work rows exist, but the walk
  // finds no establishment, so the run has contracts and still no employer to declare.
  void InicializaTipo10() override {
    indice_ = semTabelaGPS ? empresas.size() : 0;
    Posicionar();
  }
  // The third character is the last digit of the company code, so company 12 writes "102". Type,
  // digit and 357 of filler make 360; a company marked for a short line loses one and reaches
  // GravarLinha with 359, which must be refused with the text passed as second argument.
  bool RegistroTipo10() override {
    if (!AEofTipo10) return false;
    statusDurante.push_back(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(ACodigoEmpresa, pl::tArquivoSefip));
    ALinha = "10" + std::to_string(ACodigoEmpresa % 10) + std::string(357, 'E');
    if (ACodigoEmpresa == linhaCurtaEmpresa) ALinha.pop_back();
    GravarLinha("10", "Empresa " + std::to_string(ACodigoEmpresa));
    return true;
  }
  // Answers whether there was a current row before the step, not whether there is one after it.
  // Leaving the last company therefore still returns true, and only a further call returns false,
  // which is also what the tests of the built cursor expect.
  bool RegistroTipo10Next() override {
    const bool havia = AEofTipo10;
    ++indice_;
    Posicionar();
    return havia;
  }
  // From here to record 20 the writers say there is nothing to write, so the expected files hold
  // only records 00, 10, 30 and 90.
  bool RegistroTipo12() override { return false; }
  void InicializaTipo13() override {}
  bool RegistroTipo13() override { return false; }
  void FinalizaTipo13() override {}
  void InicializaTipo14() override {}
  bool RegistroTipo14() override { return false; }
  void FinalizaTipo14() override {}
  void InicializaTipo20() override {}
  bool RegistroTipo20Loop() override { return false; }
  void FinalizaTipo20() override {}
  // The order of the condition matters: past the last company AEofTipo10 is false and the list is
  // not indexed.
  void InicializaTipo30() override {
    trabalhador_ = 0;
    AEofTipo30 = AEofTipo10 && empresas[indice_].trabalhadores > 0;
  }
  // Writes one worker per call and returns false when the company has no more, so the code is
  // noted once more than there are workers. The tax code is noted first, even for a call that then
  // fails or writes nothing. When the run has a debit module, the contract is added to its list
  // with the same number as the work row, 101 for the first worker.
  bool RegistroTipo30Loop() override {
    if (!AEofTipo10) return false;
    impostosNoPasso.push_back(ACodigoImposto);
    if (ACodigoEmpresa == falharEmpresa) throw pl::Exception("Falha na empresa " + std::to_string(ACodigoEmpresa));
    if (trabalhador_ >= empresas[indice_].trabalhadores) return false;
    ++trabalhador_;
    ALinha = "30" + std::string(358, 'T');
    GravarLinha("30", "Empresa " + std::to_string(ACodigoEmpresa));
    if (FDM) LigacaoDebitoFGTS().cdsFGTSFunc(*FDM).AppendRecord({100 + trabalhador_});
    return true;
  }
  void FinalizaTipo30() override { AEofTipo30 = false; }
  void AtualArredCfeValid() override { ++chamadasArred; }

 private:
  // Sets AEofTipo10 to true while there is a current company, the opposite of what the name
  // suggests; the built cursor is read the same way by the tests below. Past the end the company
  // and establishment codes keep their last values.
  void Posicionar() {
    AEofTipo10 = indice_ < empresas.size();
    if (AEofTipo10) {
      ACodigoEmpresa = empresas[indice_].empresa;
      ACodigoEstab = empresas[indice_].estab;
    }
  }
  std::size_t indice_ = 0;
  int trabalhador_ = 0;
};

// ---------------------------------------------------------------- fixture

class Sefip : public teste_regras::BancoRegras {
 protected:
  // A skip in the base SetUp only leaves that function, so it has to be asked about here before
  // the database is touched; the derived fixtures do the same. The order that follows is folder,
  // companies, class, link, logs, so that the test body finds a complete environment.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // A parameterized test's name holds a "/": one folder, not two levels.
    std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(nome.begin(), nome.end(), '/', '_');
    // The process number keeps test programs running side by side out of each other's folder. What
    // a previous process with the same number left behind is removed next, because tests count the
    // files they find.
    pasta_ = fs::temp_directory_path() / ("sefip_" + std::to_string(::getpid()) + "_" + nome);
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    // Companies 1 and 2 take part in the runs. Company 12 is also the one-row source of the work
    // rows and of several selects built in the tests, so it has to exist in every test.
    for (int e : {1, 2, 12}) Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({e, "EMPRESA"}));
    pl::TnClassInfo info;
    info.Nome = kClasseDebitoFGTS;
    info.Fabrica = &CriarGravador;
    info.Modulo = pl::ModuloDoEndereco(reinterpret_cast<const void*>(&CriarGravador));
    idClasse_ = pl::nRegisterClass(info);
    // Asking for the current link may throw; the saved link then stays as it was constructed, and
    // the setup goes on to register its own.
    try {
      ligacaoAnterior_ = LigacaoDebitoFGTS();
    } catch (...) {
    }
    RegistrarLigacaoDebitoFGTS(
        {[](pl::TnDMDovodOroza& dm, int tipoArq, bool digital, bool primeira) {
           auto& g = dynamic_cast<TDebitoFGTSGravador&>(dm);
           g.tipoArq = tipoArq;
           g.digital = digital;
           g.primeira = primeira;
         },
         [](pl::TnDMDovodOroza& dm) -> pl::TnClientDataSet& { return dynamic_cast<TDebitoFGTSGravador&>(dm).cds; }});
    ExecucoesDebito().clear();
    DebitosCriados() = 0;
  }
  // An accountant responsible for the file (record 00 is mandatory), with
  // the municipality of its address.
  void ResponsavelPeloArquivo(int codigo) {
    // The accountant names this municipality by state and code, and record 00 is refused for an
    // accountant without one, so both rows are needed.
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"PR", 4106, "Curitiba"}));
    Inserir("CONTADOR", "CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC",
            pl::VarArrayOf({codigo, "Contabilidade", 2, "12345678000195", "PR", 4106}));
  }
  // Also runs after a skipped SetUp, hence the checks on the id and on the folder. The link, the
  // automatic mode and the step control are process-wide and would otherwise be seen by the next
  // test.
  void TearDown() override {
    if (idClasse_) pl::nUnRegisterClass(idClasse_);
    RegistrarLigacaoDebitoFGTS(ligacaoAnterior_);
    pl::SetEhCalcAutoFolha(false);
    pl::LiberarControleCalcAutoEtapaEmp();
    if (!pasta_.empty()) fs::remove_all(pasta_);
    BancoRegras::TearDown();
  }

  // A run with the usual arguments: competence 03/2024, Normal file.
  void Gerar(TSefipDuplo& s, const std::string& pasta, int codigo = 115, const std::string& empresas = "",
             TnrwReport* relatorio = nullptr, bool arredondar = false) {
    // Values the tests look for later: "1..50" must reach the debit module as pFuncs and "7" as
    // pFuncsFiltro. The 1 before the code is the Normal file type. Exceptions of the run pass
    // through to the test.
    s.GenSefip(empresas, "", 0, "1..50", "", pasta, 600, 0, 0, 1, codigo, 0, 1, false, 0, 0, 0,
               EncodeDate(2024, 3, 1), 0, false, 0, 1, nullptr, relatorio, 0, "7", 0, 0, 1, nullptr, 0, 0, 0, 1,
               arredondar);
  }
  // Tests set these with designated initialisers, which must follow the order of declaration;
  // moving a field can stop them from compiling. The defaults 1 and 2 for the two people match
  // accountants that the record 00 fixture inserts.
  struct TArgs {
    int codigo = 115, tipoArq = 1, recolFgts = 1, tipoGps = 1, modalidade = 0, resp = 1, contato = 2,
        produtorRural = 1;
    pl::TDateTime compet = EncodeDate(2024, 3, 1), dataFgts = 0, dataGps = 0;
  };
  // A run with the built record 00; its line.
  std::string Registro00(const TArgs& a) {
    // One company with one worker is given because a run without an employer writes no file, and
    // there would be no record 00 to read back. The line is taken from the finished file, so it
    // has been through the whole run.
    TSefipDuplo s;
    s.registro00Real = true;
    s.empresas = {{1, 1, 1}};  // a file has an employer
    s.GenSefip("", "", 0, "", "", pasta_.string(), 600, 0, 0, a.tipoArq, a.codigo, 0, a.tipoGps, false, 0, a.dataFgts,
               a.dataGps, a.compet, 0, false, 0, 1, nullptr, nullptr, a.modalidade, "", a.resp, a.contato,
               a.recolFgts, nullptr, 0, 0, 0, a.produtorRural, false);
    return Linhas(pl::LerArquivo((pasta_ / "SEFIP.RE").string()))[0];
  }
  // Splits at CR LF and keeps what follows the last break. A file ending in a line break would
  // thus give an extra empty element, and the line counts in the tests also state that record 90
  // has no break after it. Empty content gives one empty line, not zero.
  static std::vector<std::string> Linhas(const std::string& conteudo) {
    std::vector<std::string> r;
    std::size_t ini = 0;
    for (;;) {
      std::size_t p = conteudo.find("\r\n", ini);
      if (p == std::string::npos) {
        r.push_back(conteudo.substr(ini));
        return r;
      }
      r.push_back(conteudo.substr(ini, p - ini));
      ini = p + 2;
    }
  }
  // Looks into subfolders and counts regular files, so an empty output folder counts as nothing.
  // The folder itself must exist, since the iterator throws otherwise.
  static int ArquivosNaPasta(const fs::path& p) {
    int n = 0;
    for (auto it = fs::recursive_directory_iterator(p); it != fs::recursive_directory_iterator(); ++it)
      if (it->is_regular_file()) ++n;
    return n;
  }
  static std::int64_t LinhasDaExecucao(int id) { return Contar("CLCSEFIP", "IDCALCULO = " + std::to_string(id)); }

  // Stays empty when SetUp was skipped, which tells TearDown that there is nothing to delete.
  fs::path pasta_;
  // Zero means nothing is registered. A test that unregisters the class itself must set this to
  // zero, or TearDown would do it a second time.
  std::uint64_t idClasse_ = 0;
  TnLigacaoDebitoFGTS ligacaoAnterior_;
};

// ---------------------------------------------------------------- output folder and file

TEST_P(Sefip, PastaNormalComOuSemSeparadorFinal) {
  // The three spellings of one folder must lead to the same file, the backslash included. Each
  // pass uses a new generator and writes over the file of the one before, so a single file is
  // expected every time.
  for (const std::string& pasta : {pasta_.string(), pasta_.string() + "/", pasta_.string() + "\\"}) {
    SCOPED_TRACE(pasta);
    TSefipDuplo s;
    s.empresas = {{1, 1, 2}, {2, 1, 0}};
    Gerar(s, pasta);
    EXPECT_EQ(s.NomeArquivo(), (pasta_ / "SEFIP.RE").string());
    ASSERT_TRUE(fs::exists(pasta_ / "SEFIP.RE"));
    EXPECT_EQ(ArquivosNaPasta(pasta_), 1) << "no temporary file left";
    const std::vector<std::string> l = Linhas(pl::LerArquivo((pasta_ / "SEFIP.RE").string()));
    ASSERT_EQ(l.size(), 6u);  // 00, 10, 30, 30, 10, 90
    for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 360u) << "line " << i;
    EXPECT_EQ(l[0].substr(0, 2), "00");
    // "10" followed by the last digit of the company: company 1 here and company 2 in the fifth
    // line, which follows the two workers of company 1. Company 2 has no workers and is still
    // declared.
    EXPECT_EQ(l[1].substr(0, 3), "101");
    EXPECT_EQ(l[2].substr(0, 2), "30");
    EXPECT_EQ(l[4].substr(0, 3), "102");
    // The closing record is 2 + 51 + 306 + 1 = 360 characters long.
    EXPECT_EQ(l[5], "90" + std::string(51, '9') + std::string(306, ' ') + "*");
    const std::string texto = s.FAvisos->ParaTexto();
    EXPECT_NE(texto.find("Arquivo SEFIP gerado com sucesso"), std::string::npos) << texto;
    EXPECT_NE(texto.find((pasta_ / "SEFIP.RE").string()), std::string::npos) << texto;
    // The work rows are needed only while the run goes on; a finished run leaves none behind.
    EXPECT_EQ(LinhasDaExecucao(s.IDCalculo()), 0);
  }
}

// A file of records 00 and 90 alone declares no employer and no worker:
// it is not written (an earlier file stays), the run fails naming what it
// lacked, and no success is said.
TEST_P(Sefip, SemRegistroDoEmpregadorNaoHaArquivo) {
  // Two ways to end with no employer: no work rows at all, or work rows whose establishment has no
  // GPS table. The message differs because the user has to do something different in each case.
  struct Caso {
    bool comContratos;
    const char* motivo;
  } casos[] = {
      {false,
       "Arquivo SEFIP não gerado: nenhum contrato calculado na competência 03/2024 nas empresas "
       "selecionadas (nenhum empregador nem trabalhador a declarar)."},
      {true,
       "Arquivo SEFIP não gerado: a empresa 1 tem contratos calculados na competência 03/2024, mas nenhum "
       "estabelecimento com a configuração e a tabela GPS em vigor nessa competência, e sem elas não há "
       "registro do empregador (10) nem dos trabalhadores (30). Cadastre a tabela GPS da competência e gere "
       "de novo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo);
    // An older file is put in place first, so the test can tell "not written" from "written and
    // removed": the old content must still be there afterwards.
    pl::GravarConteudoEmArquivo((pasta_ / "SEFIP.RE").string(), "anterior");
    TSefipDuplo s;
    if (c.comContratos) {
      s.empresas = {{1, 1, 2}};
      s.semTabelaGPS = true;
    }
    try {
      Gerar(s, pasta_.string());
      ADD_FAILURE() << "gerou";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.motivo);
    }
    EXPECT_EQ(pl::LerArquivo((pasta_ / "SEFIP.RE").string()), "anterior");
    EXPECT_EQ(ArquivosNaPasta(pasta_), 1) << "no temporary file left";
    EXPECT_EQ(s.FAvisos->ParaTexto().find("gerado com sucesso"), std::string::npos);
    EXPECT_EQ(LinhasDaExecucao(s.IDCalculo()), 0);
  }
}

// With the automatic mode on, the file goes to a subfolder of the folder given: "Geral", or one
// named after the company when separate files are asked for. The folder "Saida" does not exist
// beforehand, so the run has to create the path. The mode is put back when the saver leaves the
// scope.
TEST_P(Sefip, PastasDoCalculoAutomatizado) {
  pl::TnModoSaver auto_(pl::TnModo::EhCalcAutoFolha, true);
  {
    TSefipDuplo s;
    s.empresas = {{12, 1, 1}};
    Gerar(s, pasta_.string() + "\\Saida");
    EXPECT_TRUE(fs::exists(pasta_ / "Saida" / "Geral" / "SEFIP.RE"));
  }
  {
    TSefipDuplo s;
    s.FGerarArqSeparado = true;
    s.empresas = {{12, 1, 1}};
    Gerar(s, pasta_.string());
    EXPECT_TRUE(fs::exists(pasta_ / "Empresa 0012 - AB LTDA" / "SEFIP.RE"));
  }
  {
    // A company that may not go on to the SEFIP step: no file, and the notice says so.
    TSefipDuplo s;
    s.FGerarArqSeparado = true;
    s.naoGerar = true;
    s.codigoNomeEmp = "0002 - OUTRA";
    s.empresas = {{2, 1, 1}};
    Gerar(s, pasta_.string());
    EXPECT_FALSE(fs::exists(pasta_ / "Empresa 0002 - OUTRA"));
    const std::string texto = s.FAvisos->ParaTexto();
    EXPECT_NE(texto.find("Arquivo SEFIP não gerado."), std::string::npos) << texto;
    EXPECT_NE(texto.find("0002 - OUTRA"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("gerado com sucesso"), std::string::npos) << texto;
    EXPECT_EQ(LinhasDaExecucao(s.IDCalculo()), 0);
  }
}

// Outside the automatic mode a folder that does not exist is not created, and the run fails. The
// second count covers the whole table, so it holds whatever id the run had when it stopped.
TEST_P(Sefip, PastaInexistenteNaoDeixaLinhasDeTrabalho) {
  TSefipDuplo s;
  s.empresas = {{1, 1, 1}};
  EXPECT_THROW(Gerar(s, (pasta_ / "nao" / "existe").string()), std::exception);
  EXPECT_EQ(LinhasDaExecucao(s.IDCalculo()), 0);
  EXPECT_EQ(Contar("CLCSEFIP"), 0);
}

// ---------------------------------------------------------------- FGTS debit module

TEST_P(Sefip, ModuloDeDebitoRecebeOsItensDeCadaEmpresa) {
  // Two companies with different establishments and worker counts, so that values carried over
  // from the first to the second would be seen. The last argument asks for rounding, which has to
  // happen once per company.
  TSefipDuplo s;
  s.empresas = {{1, 1, 2}, {2, 3, 1}};
  Gerar(s, pasta_.string(), 115, "", nullptr, true);
  ASSERT_EQ(ExecucoesDebito().size(), 2u);
  const TExecucaoDebito& a = ExecucoesDebito()[0];
  EXPECT_EQ(a.empresa, 1);
  EXPECT_EQ(a.estab, 1);
  EXPECT_EQ(a.imposto, 115);
  EXPECT_EQ(a.tipoArq, 1);
  EXPECT_EQ(a.fpas, 0);
  EXPECT_EQ(a.funcs, "1..50");
  EXPECT_EQ(a.funcsFiltro, "7");
  EXPECT_EQ(a.dataIni, "01/03/2024");
  EXPECT_EQ(a.dataFim, "31/03/2024");
  EXPECT_EQ(a.linhasFGTS, 2);
  EXPECT_EQ(ExecucoesDebito()[1].estab, 3);
  EXPECT_EQ(ExecucoesDebito()[1].linhasFGTS, 1) << "the list is emptied before each company";
  EXPECT_EQ(s.chamadasArred, 2);
  // One module serves the whole run and is executed once for each company.
  EXPECT_EQ(DebitosCriados(), 1);
  EXPECT_EQ(pl::QuantidadeInstancias(kClasseDebitoFGTS), 0) << "freed at the end of the run";
}

// In digital mode the run feeds the debit module but writes no file and gives no notice. Codes
// 115, 150 and 155 are replaced by 1000 during the worker walk and in the debit call, while 650
// stays as it is.
TEST_P(Sefip, FgtsDigitalSemArquivoECodigo1000) {
  for (int codigo : {115, 150, 155, 650}) {
    SCOPED_TRACE(codigo);
    // The log is shared by the four passes, so it has to be emptied for the count of two to hold
    // in each.
    ExecucoesDebito().clear();
    TSefipDuplo s;
    s.SetEhFGTSDigital(true);
    s.SetEhPrimeiraExec(codigo == 115);
    s.empresas = {{1, 1, 1}, {2, 1, 1}};
    Gerar(s, pasta_.string(), codigo);
    EXPECT_EQ(ArquivosNaPasta(pasta_), 0);
    EXPECT_TRUE(s.FAvisos->IsEmpty()) << s.FAvisos->ParaTexto();
    ASSERT_EQ(ExecucoesDebito().size(), 2u);
    const int esperado = codigo == 650 ? 650 : 1000;
    for (const TExecucaoDebito& e : ExecucoesDebito()) {
      EXPECT_EQ(e.imposto, esperado);
      EXPECT_TRUE(e.digital);
      EXPECT_EQ(e.primeira, codigo == 115);
    }
    // The code asked for is back after each company.
    EXPECT_EQ(s.CodigoImposto(), codigo);
    // Compares with a list of equal length filled with the expected code: each step of the walk
    // saw it, without fixing how many steps there were.
    EXPECT_EQ(s.impostosNoPasso, std::vector<int>(s.impostosNoPasso.size(), esperado));
  }
}

// The debit class is looked up before the preparation, so a run without it stops before any work
// row is written.
TEST_P(Sefip, ModuloDeDebitoNaoRegistradoFalha) {
  pl::nUnRegisterClass(idClasse_);
  idClasse_ = 0;
  // The library's own debit module is hidden for the test, and shown again.
  struct TOculto {
    // The library's module is found through the address of one of its functions, and this member
    // is set before the constructor body uses it. The destructor shows the classes again however
    // the test ends.
    pl::TnModulo modulo = pl::ModuloDoEndereco(reinterpret_cast<const void*>(&CNPJFornecedorSefip));
    TOculto() { pl::OcultarClassesDoModulo(modulo); }
    ~TOculto() { pl::ReativarClassesDoModulo(modulo); }
  } oculto;
  TSefipDuplo s;
  s.empresas = {{1, 1, 1}};
  EXPECT_THROW(Gerar(s, pasta_.string()), pl::EClassNotFound);
  EXPECT_EQ(s.chamadasInicializa, 0);
  EXPECT_EQ(ArquivosNaPasta(pasta_), 0);
}

// ---------------------------------------------------------------- failures

TEST_P(Sefip, FalhaNaEmpresaDeixaStatus3ENenhumArquivo) {
  // This file lies in the folder itself, while the automatic mode writes to "Geral" below it; it
  // must not be touched by a failed run.
  pl::GravarConteudoEmArquivo((pasta_ / "SEFIP.RE").string(), "anterior");
  pl::TnModoSaver auto_(pl::TnModo::EhCalcAutoFolha, true);
  pl::TnClientDataSet empresas;
  empresas.AddField("CODIGOEMPRESA", pl::ftInteger);
  empresas.CreateDataSet();
  empresas.AppendRecord({1});
  empresas.AppendRecord({2});
  pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(empresas, ";8");
  // Kept to compare after the failure: both settings are global, so a run that changes them has to
  // put them back on the error path as well.
  const bool conversao = pl::PodeOnSQLConverte();
  const bool fetchAll = pl::PermiteFetchAll();

  TSefipDuplo s;
  s.empresas = {{1, 1, 1}, {2, 1, 1}};
  s.falharEmpresa = 2;
  const std::string msg = teste_regras::MensagemDe([&] { Gerar(s, pasta_.string()); });
  EXPECT_EQ(msg, "Falha na empresa 2");
  // Each company keeps its own result: the first was finished before the second failed and stays
  // done, although no file comes out of the run. The second holds the error status with the text
  // of the exception.
  auto& c = pl::ControleCalcAutoEtapaEmp();
  EXPECT_EQ(c.PegarStatusEtapa(2, pl::tArquivoSefip), pl::tsecaErro);
  EXPECT_EQ(c.PegarTextoEtapa(2, pl::tArquivoSefip), "Falha na empresa 2");
  EXPECT_EQ(c.PegarStatusEtapa(1, pl::tArquivoSefip), pl::tsecaConcluido);
  ASSERT_FALSE(s.statusDurante.empty());
  EXPECT_EQ(s.statusDurante[0], pl::tsecaProcessando);
  EXPECT_EQ(LinhasDaExecucao(s.IDCalculo()), 0);
  EXPECT_EQ(pl::PodeOnSQLConverte(), conversao);
  EXPECT_EQ(pl::PermiteFetchAll(), fetchAll);
  EXPECT_FALSE(fs::exists(pasta_ / "Geral" / "SEFIP.RE"));
  // The count throws if "Geral" does not exist, so this line also shows that the run had already
  // created the folder when it failed.
  EXPECT_EQ(ArquivosNaPasta(pasta_ / "Geral"), 0) << "no temporary file left";
  EXPECT_EQ(pl::LerArquivo((pasta_ / "SEFIP.RE").string()), "anterior");
  EXPECT_EQ(s.FAvisos->ParaTexto().find("gerado com sucesso"), std::string::npos);
  EXPECT_EQ(pl::QuantidadeInstancias(kClasseDebitoFGTS), 0);
}

// The first company is written without trouble and the failure comes on the second, so part of the
// output already exists. The old file must survive and be the only one left, which means the new
// content is not written straight over it.
TEST_P(Sefip, FalhaNormalMantemArquivoAnterior) {
  pl::GravarConteudoEmArquivo((pasta_ / "SEFIP.RE").string(), "anterior");
  TSefipDuplo s;
  s.empresas = {{1, 1, 1}, {2, 1, 1}};
  s.linhaCurtaEmpresa = 2;
  const std::string msg = teste_regras::MensagemDe([&] { Gerar(s, pasta_.string()); });
  EXPECT_EQ(msg, "Registro 10 do SEFIP com 359 caracteres em vez de 360 (Empresa 2).");
  EXPECT_EQ(pl::LerArquivo((pasta_ / "SEFIP.RE").string()), "anterior");
  EXPECT_EQ(ArquivosNaPasta(pasta_), 1);
  EXPECT_EQ(LinhasDaExecucao(s.IDCalculo()), 0);
}

// The bad list is refused before InicializaCursores is called, so neither the database nor the
// folder changes.
TEST_P(Sefip, ListaDeEmpresasInvalidaParaAntesDeLerOuGravar) {
  TSefipDuplo s;
  s.empresas = {{1, 1, 1}};
  EXPECT_THROW(Gerar(s, pasta_.string(), 115, "1;DROP"), pl::Exception);
  EXPECT_EQ(s.chamadasInicializa, 0);
  EXPECT_EQ(ArquivosNaPasta(pasta_), 0);
  EXPECT_EQ(Contar("CLCSEFIP"), 0);
}

TEST_P(Sefip, RelatorioNaoDisponivel) {
  TSefipDuplo s;
  // The pointer only has to be other than null; it does not point to a report, so the run has to
  // refuse it without reading through it.
  auto* relatorio = reinterpret_cast<TnrwReport*>(&s);  // any object: the mode is refused
  pl::TnModoSaver teste(pl::TnModo::ModoTeste, false);
  EXPECT_EQ(teste_regras::MensagemDe([&] { Gerar(s, pasta_.string(), 115, "", relatorio); }),
            "TmoxOSefip.GenSefip: relatório não disponível ainda");
  EXPECT_EQ(s.chamadasInicializa, 0);
}

TEST_P(Sefip, MembrosAindaNaoConstruidos) {
  // Record 00 is written by the built code here and needs a responsible accountant, so the code
  // inserted must be the same 8 that is passed to GenSefip.
  ResponsavelPeloArquivo(8);
  TmoxOSefip s;
  const std::string msg = teste_regras::MensagemDe([&] {
    s.GenSefip("", "", 0, "", "", pasta_.string(), 600, 0, 0, 1, 115, 0, 1, false, 0, 0, 0, EncodeDate(2024, 3, 1), 0,
               false, 0, 1, nullptr, nullptr, 0, "", 8, 0, 1, nullptr, 0, 0, 0, 1, false);
  });
  // The preparation, its cursors and the company step's own records are
  // built: without a company row the run reaches no member still to build,
  // and ends saying it has no employer to declare.
  EXPECT_EQ(
      msg,
      "Arquivo SEFIP não gerado: nenhum contrato calculado na competência 03/2024 nas empresas selecionadas "
      "(nenhum empregador nem trabalhador a declarar).");
  EXPECT_FALSE(fs::exists(pasta_ / "SEFIP.RE"));
  EXPECT_EQ(Contar("CLCSEFIP"), 0) << "the run's rows are deleted";
  EXPECT_EQ(pl::QuantidadeInstancias(kClasseDebitoFGTS), 0);
}

// A second run on the same object must start afresh: a new run id, a new debit module, a file that
// replaces the first and notices of the second run alone. State kept from the first run would show
// as a second notice group or as records of company 1.
TEST_P(Sefip, DuasExecucoesNoMesmoObjeto) {
  TSefipDuplo s;
  s.empresas = {{1, 1, 3}};
  Gerar(s, pasta_.string());
  const int id1 = s.IDCalculo();
  s.empresas = {{2, 1, 1}};
  Gerar(s, pasta_.string());
  EXPECT_NE(s.IDCalculo(), id1);
  EXPECT_EQ(DebitosCriados(), 2);
  const std::vector<std::string> l = Linhas(pl::LerArquivo((pasta_ / "SEFIP.RE").string()));
  ASSERT_EQ(l.size(), 4u);  // 00, 10, 30, 90 of the second run
  EXPECT_EQ(l[1].substr(0, 3), "102");
  ASSERT_EQ(s.FAvisos->Grupos().size(), 1u) << s.FAvisos->ParaTexto();
  EXPECT_EQ(Contar("CLCSEFIP"), 0);
}

// ---------------------------------------------------------------- work table

TEST_P(Sefip, MesmasSeteChavesSubstituemAsDemaisColunas) {
  // Writes rows straight through the upsert. Two rows with the same key leave one with the second
  // row's amounts, so the base becomes 0 instead of 100 and CONTRIBTERC becomes 0 / 10 + 37 = 37.
  // A base of zero also shows that amounts are replaced, not added up or kept.
  TSefipDuplo s;
  const int id = 77;
  s.SetIDCalculo(id);
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 12, 1, "01", 1, 5, "9", 100), "");
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 12, 1, "01", 1, 5, "9", 0), "");
  EXPECT_EQ(LinhasDaExecucao(id), 1);
  auto ds = pl::ExecutarSQL("SELECT BASEFGTSNORM, SALFAMILIA, CONTRIBTERC FROM CLCSEFIP WHERE IDCALCULO = 77");
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASEFGTSNORM")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("CONTRIBTERC")->AsFloat(), 37);
  // A null key column never matches: the row is added beside the first.
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 12, 1, nullptr, 1, 6, "9", 10), "");
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 12, 1, nullptr, 1, 6, "9", 20), "");
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 12, 1, "01", 1, 7, nullptr, 10), "");
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 12, 1, "01", 1, 7, nullptr, 20), "");
  EXPECT_EQ(Contar("CLCSEFIP", "IDCALCULO = 77 AND CODIGO = 6"), 2);
  EXPECT_EQ(Contar("CLCSEFIP", "IDCALCULO = 77 AND CODIGO = 7"), 2);
  // Another run's equal row is left alone.
  s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(78, 12, 1, "01", 1, 5, "9", 55), "");
  // One row from the replaced pair and two from each of the pairs with a null key column, 1 + 2 +
  // 2 = 5.
  EXPECT_EQ(LinhasDaExecucao(id), 5);
  EXPECT_EQ(LinhasDaExecucao(78), 1);
}

// The select is run once per leading digit of the CPF, with the condition put in place of %0:s.
// Codes 1 to 3 start with 1, 9 and 0 and are taken; a CPF starting with a letter, an empty one and
// a null one match no digit and are left out.
TEST_P(Sefip, TerceirosEmDezPassagensPeloPrimeiroDigito) {
  const struct {
    int codigo;
    Variant cpf;
  } terceiros[] = {{1, "12345678901"}, {2, "98765432100"}, {3, "01234567890"},
                   {4, "A1234567890"}, {5, ""},            {6, Variant::Null()}};
  for (const auto& t : terceiros) Inserir("TERCEIRO", "CODIGOTERC, CPFTERC", pl::VarArrayOf({t.codigo, t.cpf}));
  TSefipDuplo s;
  s.SetIDCalculo(5);
  // The code argument is zero, so each work row takes the third party's own number from the table
  // under the alias TC.
  s.CarregarDadosTerceiros(TSefipDuplo::Linha(5, 12, 1, nullptr, 2, 0, nullptr, 10, "TERCEIRO TC WHERE 1 = 1 %0:s"));
  auto ds = pl::ExecutarSQL("SELECT CODIGO FROM CLCSEFIP WHERE IDCALCULO = 5 ORDER BY CODIGO");
  std::vector<int> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos.push_back(ds->Fields(0)->AsInteger());
  EXPECT_EQ(codigos, (std::vector<int>{1, 2, 3}));
}

// ---------------------------------------------------------------- SQL fragments

TEST_P(Sefip, FiltrosDoDecimoTerceiroTipo23) {
  // The two periods, type 23 in June and type 11 in December, are joined to the four contracts
  // without a condition of their own; the filter under test decides which pairs remain.
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          pl::VarArrayOf({1, 1, 23, D(2024, 6, 1)}));
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          pl::VarArrayOf({1, 2, 11, D(2024, 12, 1)}));
  // Contracts: 1 not dismissed, 2 dismissed 10/12, 3 dismissed 05/11, 4 dismissed 15/03.
  const std::string f =
      "(SELECT 1 AS ID, CAST(NULL AS DATE) AS DATADEM FROM EMPRESA WHERE CODIGOEMPRESA = 12"
      " UNION ALL SELECT 2, DATE '2024-12-10' FROM EMPRESA WHERE CODIGOEMPRESA = 12"
      " UNION ALL SELECT 3, DATE '2024-11-05' FROM EMPRESA WHERE CODIGOEMPRESA = 12"
      " UNION ALL SELECT 4, DATE '2024-03-15' FROM EMPRESA WHERE CODIGOEMPRESA = 12) f";
  // Runs the filter and joins the ids without a separator, so "12" means contracts 1 and 2, not
  // twelve. DISTINCT is needed because one contract may match both periods.
  auto ids = [&](const std::string& filtro) {
    auto ds = pl::ExecutarSQL("SELECT DISTINCT f.ID FROM " + f + ", PERIODOCALCULO pc WHERE " + filtro + " ORDER BY 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString();
    return r;
  };
  TSefipDuplo s;
  // For a Normal file of December the filter takes contracts 1 and 2, and its dismissed form
  // contract 2 alone. For March both forms are the same text and take contract 4, dismissed on 15
  // March.
  s.Competencia(EncodeDate(2024, 12, 1), pl::TnSefipTipoArquivo::staNormal);
  EXPECT_EQ(ids(s.PegarFiltro13Tipo23()), "12");
  EXPECT_EQ(ids(s.PegarFiltro13Tipo23Demitido()), "2");
  s.Competencia(EncodeDate(2024, 12, 1), pl::TnSefipTipoArquivo::sta13Salario);
  EXPECT_EQ(ids(s.PegarFiltro13Tipo23()), "12");
  s.Competencia(EncodeDate(2024, 3, 1), pl::TnSefipTipoArquivo::staNormal);
  EXPECT_EQ(s.PegarFiltro13Tipo23(), s.PegarFiltro13Tipo23Demitido());
  EXPECT_EQ(ids(s.PegarFiltro13Tipo23()), "4");
  // An empty start of another contract counts as 1 January 1900.
  auto ds = pl::ExecutarSQL("SELECT " + s.ObterFiltroDataInicial() +
                            " AS D FROM (SELECT CAST(NULL AS DATE) AS DATAINICIAL FROM EMPRESA WHERE CODIGOEMPRESA = 12) F");
  EXPECT_EQ(ds->Fields(0)->AsDateTime(), EncodeDate(1900, 1, 1));
}

// Three forms of one fragment: code 115 goes by the run's dates, code 650 by the competence range,
// and code 660 with a grouping period by that period. The fragment begins with "and", so it is
// always attached to an existing condition, as with "1 = 1" at the end.
TEST_P(Sefip, RegraDoDissidio) {
  TSefipDuplo s;
  s.Competencia(EncodeDate(2024, 3, 1), pl::TnSefipTipoArquivo::staNormal);
  EXPECT_EQ(s.PegarRegraDissido(), " and pc.Compet between :pDataIni and :pDataFin ");
  s.Competencia(EncodeDate(2024, 3, 1), pl::TnSefipTipoArquivo::staNormal, 650, 0, EncodeDate(2023, 1, 1),
                EncodeDate(2023, 6, 1));
  const std::string faixa = s.PegarRegraDissido();
  EXPECT_NE(faixa.find("pc.CodigoTipoCalc <> 9 and pc.TipoDctoCompl = 3"), std::string::npos) << faixa;
  s.Competencia(EncodeDate(2024, 3, 1), pl::TnSefipTipoArquivo::staNormal, 660, 17);
  EXPECT_EQ(s.PegarRegraDissido(), " and (pc.CodigoPerCalculoAgrupador = 17) ");
  // The range form runs on the database: only the periods of the range, of type other than 9, documents 3.
  const char* cols = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPODCTOCOMPL";
  // Four periods of which one fits: the second is of type 9, the third lies in July after the
  // range ends in June, and the fourth has document type 1.
  Inserir("PERIODOCALCULO", cols, pl::VarArrayOf({1, 1, 11, D(2023, 2, 1), 3}));
  Inserir("PERIODOCALCULO", cols, pl::VarArrayOf({1, 2, 9, D(2023, 2, 1), 3}));
  Inserir("PERIODOCALCULO", cols, pl::VarArrayOf({1, 3, 11, D(2023, 7, 1), 3}));
  Inserir("PERIODOCALCULO", cols, pl::VarArrayOf({1, 4, 11, D(2023, 3, 1), 1}));
  EXPECT_EQ(Contar("PERIODOCALCULO pc", "1 = 1 " + faixa), 1);
}

// ---------------------------------------------------------------- the eight selects

class SefipSelects : public Sefip {
 protected:
  // Each wanted row has a neighbour that must be left out, with an amount that would be noticed in
  // the sum, such as 999 for an event of another structure or 77 for contract 30. Periods, events
  // and causes are inserted before the rows that refer to them by code.
  void SetUp() override {
    Sefip::SetUp();
    if (IsSkipped()) return;
    const struct {
      int c;
      const char* e;
    } eventos[] = {{1, "98.01.11"}, {2, "98.01.14"}, {3, "04.06.01.01"}, {4, "98.01.04"},
                   {5, "05.13.01"}, {6, "98.01.06"}, {7, "99.99"}};
    for (const auto& e : eventos) Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", pl::VarArrayOf({e.c, e.e}));
    // Periods of company 1: March (type 11), June (type 23), December (type 21).
    Periodo(1, 11, D(2024, 3, 1), D(2024, 3, 1), D(2024, 3, 31));
    Periodo(2, 23, D(2024, 6, 1), D(2024, 6, 1), D(2024, 6, 30));
    Periodo(3, 21, D(2024, 12, 1), D(2024, 12, 1), D(2024, 12, 31));
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, INSCRFEDERAL", pl::VarArrayOf({5, "11222333000181"}));
    // The run holds contracts 10 and 20; contract 30 is outside it.
    TSefipDuplo s;
    // The same company and establishment hold both runs, so the run id is what keeps contract 30
    // out of the results.
    for (int c : {10, 20}) s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(kId, 1, 1, "01", 1, c, nullptr, 1), "");
    s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(kId + 1, 1, 1, "01", 1, 30, nullptr, 1), "");
    const char* ce = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, VALOREVENTO";
    // Contract 10 has 100.50 and 50 in events that count, 150.50 together. The 999 belongs to
    // structure 99.99, which the selects do not take.
    Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 10, 1, 1, 100.5, 0}));
    Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 10, 1, 2, 50, 0}));
    Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 10, 1, 7, 999, 0}));
    Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 30, 1, 1, 77, 0}));
    Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 20, 1, 3, 0, 12.34}));
    Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 10, 1, 4, 40, 0}));
    // Of the notice base of 40, 25 is allotted to company 5. The select by other company must give
    // 25 and the one by contract the full 40.
    Inserir("CALCULORATEIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, BASEEVENTO",
            pl::VarArrayOf({1, 10, 1, 4, 1, 5, 25}));
    Inserir("CAUSADEMISSAO", "CODIGOCAUSA, EMITEGRFC", pl::VarArrayOf({1, "0"}));
    Inserir("CAUSADEMISSAO", "CODIGOCAUSA, EMITEGRFC", pl::VarArrayOf({2, "1"}));
    const char* r = "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOCAUSA, "
                    "CODIGOPERCALCULO";
    // Contract 20 has a termination and a complement with different causes. Only the cause of the
    // complement emits the GRFC, so 400 is expected from that select and not the 111 of the first
    // termination.
    Inserir("RESCISAO", r, pl::VarArrayOf({1, 20, 0, 4, D(2024, 3, 10), D(2024, 3, 15), 1, 1}));
    Inserir("RESCISAO", r, pl::VarArrayOf({1, 20, 1, 1, D(2024, 3, 20), D(2024, 3, 25), 2, 1}));
    const char* re = "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO";
    Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 20, 0, 5, 300}));
    Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 20, 0, 6, 111}));
    Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 20, 1, 6, 400}));
    const char* ic = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, COMPROCESSO, VALORINSS, "
                     "VALORINSS13";
    // Amounts chosen so that each sum shows its rows: 11 and 22 belong to the type 23 period and
    // 33 to type 21. Of the two rows of company 5 only the processed one counts, 5 + 1 = 6.
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 2, 10, 1, Variant::Null(), "1", 0, 11}));
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 2, 20, 1, Variant::Null(), "1", 0, 22}));
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 3, 10, 1, Variant::Null(), "1", 0, 33}));
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 1, 10, 2, 5, "1", 5, 1}));
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 1, 10, 3, 5, "0", 50, 50}));
  }
  void Periodo(int codigo, int tipo, Variant compet, Variant ini, Variant fim) {
    Inserir("PERIODOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA",
            pl::VarArrayOf({1, codigo, tipo, compet, ini, fim}));
  }
  // "contract=value" per row of the select's last column.
  static std::string Somas(const std::string& sql, const Variant& params) {
    // Takes the contract by name and the amount by position, so it works for selects whose sums
    // have different names as long as the amount is the last column. The amounts use a decimal
    // comma, as in "10=150,50". An empty result gives an empty text.
    auto ds = pl::ExecutarSQL(sql, params);
    std::string r;
    const int ultima = ds->FieldCount() - 1;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!r.empty()) r += " ";
      r += ds->FieldByName("CODIGOFUNCCONTR")->AsString() + "=" + pl::FormatFloat("0.00", ds->Fields(ultima)->AsFloat());
    }
    return r;
  }
  static constexpr int kId = 40;
};

// Covers seven of the selects; the one for the INSS of the 13th salary has its own test because it
// behaves differently in December. The two notice selects are templates: the period rule and the
// event structures are put in before the dates are bound.
TEST_P(SefipSelects, AsOitoSelecoesDoTrabalhador) {
  const Variant mar = pl::VarArrayOf({kId, D(2024, 3, 1), D(2024, 3, 31)});
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQL_FGTS13_SAL(), mar), "10=150,50");
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQL_FGTS13_SAL_ACIDENTE(), mar), "20=12,34");
  const std::string regra = " and pc.Compet between :pDataIni and :pDataFin ";
  const std::string estrut = "and ((e.codigoestrut = '98.01.04')) ";
  EXPECT_EQ(Somas(pl::Format(TnMoxOSefipSql::PegarSQLAvisoIndenizadoRat(), {Variant(regra), Variant(estrut)}), mar),
            "10=25,00");
  EXPECT_EQ(Somas(pl::Format(TnMoxOSefipSql::PegarSQLAvisoIndenizado(), {Variant(regra), Variant(estrut)}), mar),
            "10=40,00");
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQL_INDENIZ13(), mar), "20=300,00");
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQLImpostoCalculoFuncRat(), pl::VarArrayOf({kId, D(2024, 3, 1), D(2024, 3, 31), 23})),
            "10=6,00");
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQL_EMITEGRFC(), mar), "20=400,00");
}

TEST_P(SefipSelects, InssDoDecimoTerceiroEmDezembroEnosDemaisMeses) {
  // The parameters go by position, so the type is given three times and the year's limits twice,
  // in the order in which the select uses them.
  auto params = [](int tipo) {
    return pl::VarArrayOf({kId, D(2024, 1, 1), D(2024, 12, 31), tipo, tipo, tipo, D(2024, 1, 1), D(2024, 12, 31)});
  };
  // December: types 21 and 23 of the year, terminated contracts included.
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQLImpostoCalculoFunc(), params(21)), "10=44,00 20=22,00");
  // Other months: type 23 only, for contracts without a termination in the year
  // (contract 20 was dismissed in March).
  EXPECT_EQ(Somas(TnMoxOSefipSql::PegarSQLImpostoCalculoFunc(), params(23)), "10=11,00");
}

// The text of the selects differs between the databases: the decimal places are the same, nine for
// bases and two for values, but PostgreSQL gets more digits in total. The work table is written
// with ON CONFLICT on one and MERGE on the other.
TEST_P(SefipSelects, PrecisaoDasSomasPorBanco) {
  const bool pg = GetParam() == pl::TTipoCon::PostgreSQL;
  const std::string base = TnMoxOSefipSql::PegarSQL_FGTS13_SAL();
  const std::string valor = TnMoxOSefipSql::PegarSQL_EMITEGRFC();
  EXPECT_NE(base.find(pg ? "NUMERIC(27,9)" : "NUMERIC(18,9)"), std::string::npos);
  EXPECT_NE(valor.find(pg ? "NUMERIC(18,2)" : "NUMERIC(16,2)"), std::string::npos);
  const std::string merge = TnMoxOSefipSql::SQLMergeUpsertCLCSEFIP();
  EXPECT_NE(merge.find(pg ? "ON CONFLICT" : "MERGE INTO CLCSEFIP D"), std::string::npos) << merge;
}

}  // namespace teste_sefip

namespace teste_sefip {

// ---------------------------------------------------------------- record 00

class SefipRegistro00 : public Sefip {
 protected:
  // Three accountants, one for each kind of registration, with punctuation that the record must
  // drop. Number 1 is the default responsible and number 2 the default contact, with another name
  // so the two fields cannot be confused.
  void SetUp() override {
    Sefip::SetUp();
    if (IsSkipped()) return;
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"SC", 4205, "Florianópolis"}));
    Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({3, "Rua"}));
    Contador(1, 1, "123.456.789-01");
    Contador(2, 2, "12.345.678/0001-95");
    Contador(3, 3, "1.234.567.890-12");
  }
  // Area code and phone start with a space, so the expected "004832223333" also shows that spaces
  // are trimmed before the zero filling.
  void Contador(int codigo, int tipo, const char* inscr) {
    Inserir("CONTADOR",
            "CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERECOCONT, NUMENDERCONT, "
            "COMPLENDERCONT, BAIRROENDERCONT, CEPENDERCONT, SIGLAESTADO, CODIGOMUNIC, DDDFONE, NUMEROFONE, EMAIL",
            pl::VarArrayOf({codigo, codigo == 2 ? "Maria Contato" : "João da Silva & Filhos", tipo, inscr, 3,
                            "das Flores", 120, "sala 5", "Centro", "88010-400", "SC", 4205, " 48", " 32223333",
                            "contabil@exemplo.com.br"}));
  }
  // Positions count from 1 and include both ends, as in the record layout: 56 to 69 becomes 14
  // characters from index 55.
  static std::string Campo(const std::string& l, int de, int ate) {
    return l.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }
};

TEST_P(SefipRegistro00, CamposNasPosicoes) {
  TArgs a;
  a.recolFgts = 2;
  a.dataFgts = EncodeDate(2024, 4, 5);
  a.tipoGps = 2;
  a.dataGps = EncodeDate(2024, 4, 19);
  a.modalidade = 1;
  const std::string l = Registro00(a);
  ASSERT_EQ(l.size(), 360u);
  // The ranges follow each other without a gap from 1 to 360, so no position goes unchecked. The
  // text fields are written in capitals and without accents, and the "&" disappears, which leaves
  // two spaces before FILHOS; the e-mail stays in lower case.
  const struct {
    int de, ate;
    std::string esperado;
  } campos[] = {
      {1, 2, "00"},
      {3, 53, std::string(51, ' ')},
      {54, 54, "1"},
      {55, 55, "3"},
      {56, 69, "   12345678901"},
      {70, 99, "JOAO DA SILVA  FILHOS         "},
      {100, 119, "MARIA CONTATO       "},
      {120, 169, "RUA DAS FLORES 120 SALA 5" + std::string(25, ' ')},
      {170, 189, "CENTRO" + std::string(14, ' ')},
      {190, 197, "88010400"},
      {198, 217, "FLORIANOPOLIS       "},
      {218, 219, "SC"},
      {220, 231, "004832223333"},
      {232, 291, "contabil@exemplo.com.br" + std::string(37, ' ')},
      {292, 297, "202403"},
      {298, 300, "115"},
      {301, 301, "2"},
      {302, 302, "1"},
      {303, 310, "05042024"},
      {311, 311, "2"},
      {312, 319, "19042024"},
      {320, 326, std::string(7, ' ')},
      {327, 327, "1"},
      {328, 341, "00000000000000"},
      {342, 359, std::string(18, ' ')},
      {360, 360, "*"},
  };
  for (const auto& c : campos) EXPECT_EQ(Campo(l, c.de, c.ate), c.esperado) << c.de << "-" << c.ate;
}

// Cases where an argument is changed or ignored. A payment date is blank for collection on time,
// and a 13th-salary file writes month 13 and leaves positions 301 to 310 empty although collection
// 2 was asked for. Competence 09/1998 and code 145 turn the GPS indicator into 3, and code 150
// with rural option 2 is written as 115.
TEST_P(SefipRegistro00, CasosDoResponsavelEDosIndicadores) {
  const struct {
    const char* nome;
    TArgs args;
    int de, ate;
    std::string esperado;
  } casos[] = {
      {"CNPJ", {.resp = 2}, 55, 69, "112345678000195"},
      {"CEI", {.resp = 3}, 55, 69, "2  123456789012"},
      {"FGTS no prazo", {.recolFgts = 1}, 301, 310, "1" + std::string(9, ' ')},
      {"13º salário", {.tipoArq = 2, .recolFgts = 2, .compet = EncodeDate(2024, 12, 1)}, 292, 310,
       "202413115" + std::string(10, ' ')},
      {"competência 09/1998", {.tipoGps = 2, .compet = EncodeDate(1998, 9, 1), .dataGps = EncodeDate(1998, 10, 2)},
       311, 319, "3" + std::string(8, ' ')},
      {"código 145", {.codigo = 145}, 311, 311, "3"},
      {"produtor rural 2", {.codigo = 150, .produtorRural = 2}, 298, 300, "115"},
      {"sem recolhimento 7", {.recolFgts = 7}, 301, 310, std::string(10, ' ')},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Campo(Registro00(c.args), c.de, c.ate), c.esperado);
  }
}

// A value too long for its field must stop the run instead of being cut. The message gives the
// field, its positions, the stored text with its hyphen and the person responsible, so that the
// user can find the row.
TEST_P(SefipRegistro00, ValorQueNaoCabeEhRecusado) {
  pl::ExecutarSQLDireto("UPDATE CONTADOR SET NUMEROFONE = '3222-33334' WHERE CODIGOCONT = 1");
  EXPECT_EQ(teste_regras::MensagemDe([&] { Registro00({}); }),
            "Registro 00 do SEFIP, campo telefone (posições 224 a 231): \"3222-33334\" não cabe em 8 posições "
            "(Responsável 1).");
  EXPECT_FALSE(fs::exists(pasta_ / "SEFIP.RE"));
  // The phone is made valid again, so the failure can only come from the registration number,
  // which has 13 digits where a person's number has 11.
  pl::ExecutarSQLDireto("UPDATE CONTADOR SET NUMEROFONE = '32223333', INSCRFEDERAL = '1234567890123' WHERE CODIGOCONT = 1");
  EXPECT_NE(teste_regras::MensagemDe([&] { Registro00({}); }).find("inscrição do responsável"), std::string::npos);
}

// Record 00 is mandatory, one per file: without the accountant the run
// stops and leaves no file.
TEST_P(SefipRegistro00, SemResponsavelNenhumArquivo) {
  // An accountant that exists but has no municipality. With an unknown code and a code of zero
  // this gives three refusals, and after each the folder and the work table must be empty.
  Inserir("CONTADOR", "CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL", pl::VarArrayOf({4, "Sem Endereco", 2, "1"}));
  const struct {
    int resp;
    const char* erro;
  } casos[] = {
      {99, "Falta informar o responsável pela entrega do SEFIP!"},
      {0, "Falta informar o responsável pela entrega do SEFIP!"},
      {4, "Responsável pelo Arquivo 4 sem município cadastrado: o registro 00 do SEFIP exige o endereço do "
          "responsável. Arquivo não gerado."},
  };
  for (const auto& c : casos) {
    TArgs a;
    a.resp = c.resp;
    EXPECT_EQ(teste_regras::MensagemDe([&] { Registro00(a); }), c.erro) << c.resp;
    EXPECT_EQ(ArquivosNaPasta(pasta_), 0) << c.resp;
    EXPECT_EQ(Contar("CLCSEFIP"), 0) << c.resp;
  }
}

}  // namespace teste_sefip

namespace teste_sefip {

// ---------------------------------------------------------------- company cursor

class TSefipEmpresas : public TmoxOSefip {
 public:
  using TmoxOSefip::InicializaTipo10;
  using TmoxOSefip::RegistroTipo10Next;
  using TmoxOSefip::VerificarEmpresaEhMEI;
  using TmoxOSefip::RegistroTipo10;
  // The record tests call the writer directly and not through GenSefip, so no file exists; the
  // line it last built is read from here.
  const std::string& Linha() const { return ALinha; }
  void Controle(pl::TControleBaixasAutomaticas* c) { FControleBaixasAutomaticas = c; }
  // Must be called after Definir, which sets the size lookup back to 1.
  void PorteDeOutraEmpresa(int outEmp) {
    ABuscarPorteEmp = 2;
    ACodigoOutEmp = outEmp;
  }
  // Puts the object in the state a run would have for March 2024, with the cursor tests in mind:
  // the rows of the given id must already be in CLCSEFIP. The file type is not set here; Mes sets
  // it, along with another month, and has to come afterwards.
  void Definir(int id, int codigo, bool organograma = false, int fpas = 0) {
    FIDCalculo = id;
    DataInicial = EncodeDate(2024, 3, 1);
    DataFinal = EncodeDate(2024, 3, 31);
    ACodigoImposto = codigo;
    AOrganograma = organograma;
    ACodigoFPAS = fpas;
    ABuscarPorteEmp = 1;
  }
  void Mes(pl::TDateTime inicial, pl::TnSefipTipoArquivo tipo) {
    DataInicial = inicial;
    DataFinal = pl::IncDay(pl::IncMonth(inicial), -1);
    FTipoArquivo = tipo;
  }
  // The 13th-salary part left for record 12 (events; 13th-salary payroll by organogram).
  std::string Parte13() const {
    // The event part is held in one of two fields, depending on whether the run goes by
    // organogram, while the payroll part is always in the same one. The text "135,75/80,00" means
    // events first, then payroll.
    return pl::FormatFloat("0.00", AOrganograma ? AValorCalcEv30 : AValorCalcEv29) + "/" +
           pl::FormatFloat("0.00", AValorImpCalc41);
  }
  bool Eof10() const { return AEofTipo10; }
  bool Eof30() const { return AEofTipo30; }
  // Needs a current row. Tests take the first three characters as the key "company.establishment",
  // which works because both codes have a single digit in these fixtures.
  std::string Atual() const {
    return cTipo10->FieldByName("CODIGOEMPRESA")->AsString() + "." + cTipo10->FieldByName("CODIGOESTAB")->AsString() +
           ":" + cTipo10->FieldByName("CODIGOFPAS")->AsString() + ":" +
           pl::FormatFloat("0.00", cTipo10->FieldByName("DEDUCAO")->AsFloat());
  }
};

class SefipEmpresas : public Sefip {
 protected:
  // Registration numbers run against the order of the codes, so sorting by number puts 1.2 before
  // 1.1. Establishment 2.5 has work rows but no settings and must not appear. Table 1 of company 1
  // has rows from 2023, January 2024 and May 2024, of which March has to take the second, FPAS
  // 515.
  void SetUp() override {
    Sefip::SetUp();
    if (IsSkipped()) return;
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"SC", 4205, "Florianópolis"}));
    const char* es = "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC";
    Inserir("ESTAB", es, pl::VarArrayOf({1, 1, "A", 2, "22222222000191", "SC", 4205}));
    Inserir("ESTAB", es, pl::VarArrayOf({1, 2, "B", 2, "11111111000191", "SC", 4205}));
    Inserir("ESTAB", es, pl::VarArrayOf({2, 1, "C", 3, "333333333333", Variant::Null(), Variant::Null()}));
    Inserir("ESTAB", es, pl::VarArrayOf({2, 5, "D", 3, "444444444444", "SC", 4205}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, DIVERSASATIVCNAE", pl::VarArrayOf({1, "0"}));
    Inserir("CFGEMPRESAKIV", "CODIGOEMPRESA, TIPOENQUAD", pl::VarArrayOf({2, 4}));
    const char* cef = "CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS, CODIGOTABGPSOUTEMP, CENTRALFGTS";
    Inserir("CFGESTABMOX", cef, pl::VarArrayOf({1, 1, 1, 2, 3}));
    Inserir("CFGESTABMOX", cef, pl::VarArrayOf({1, 2, 1, 2, 1}));
    Inserir("CFGESTABMOX", cef, pl::VarArrayOf({2, 1, 1, 1, 1}));
    const char* gps = "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS";
    Inserir("GPS", gps, pl::VarArrayOf({1, 1, D(2023, 1, 1), 111}));
    Inserir("GPS", gps, pl::VarArrayOf({1, 1, D(2024, 1, 1), 515}));
    Inserir("GPS", gps, pl::VarArrayOf({1, 1, D(2024, 5, 1), 999}));
    Inserir("GPS", gps, pl::VarArrayOf({1, 2, D(2024, 1, 1), 620}));
    Inserir("GPS", gps, pl::VarArrayOf({2, 1, D(2020, 1, 1), 507}));
    TSefipDuplo s;
    // The deduction comes from the formula in Linha, base / 10 + 20. The two rows of 1.1 give 30 +
    // 40 = 70, which is why one line per establishment must show the sum; the base of 500 belongs
    // to run 91 and must not be added.
    const struct {
      int id, empresa, estab, codigo;
      double base;
    } linhas[] = {{90, 1, 1, 10, 100}, {90, 1, 1, 11, 200}, {90, 1, 2, 12, 100},
                  {90, 2, 1, 13, 100}, {90, 2, 5, 14, 100}, {91, 1, 1, 10, 500}};
    for (const auto& l : linhas)
      s.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(l.id, l.empresa, l.estab, "01", 1, l.codigo, nullptr, l.base), "");
  }
  // Walks the built cursor as the run does. The step returns true for every row it leaves, the
  // last one included, and false once the walk is over, also for a second call at the end.
  static std::string Percorrer(TSefipEmpresas& s) {
    s.InicializaTipo10();
    std::string r;
    while (s.Eof10()) {
      r += (r.empty() ? "" : " ") + s.Atual() + (s.VerificarEmpresaEhMEI() ? ":MEI" : "");
      EXPECT_TRUE(s.RegistroTipo10Next());
    }
    EXPECT_FALSE(s.RegistroTipo10Next());
    return r;
  }
};

TEST_P(SefipEmpresas, UmaLinhaPorEstabelecimentoDaExecucao) {
  TSefipEmpresas s;
  s.Definir(90, 115);
  // Ordered by registration kind and number; the latest GPS row up to the end
  // of the month; establishment 2.5 has no settings row; run 91 is apart.
  EXPECT_EQ(Percorrer(s), "1.2:515:30,00 1.1:515:70,00 2.1:507:30,00:MEI");
  EXPECT_FALSE(s.Eof30());
  // Codes 155 and 211 take the GPS table of the work at service takers.
  TSefipEmpresas t;
  t.Definir(90, 155);
  // Company 2 has the same table in both settings, so its line does not change with the code,
  // while both establishments of company 1 move from 515 to 620.
  EXPECT_EQ(Percorrer(t), "1.2:620:30,00 1.1:620:70,00 2.1:507:30,00:MEI");
}

// An id without work rows opens an empty cursor: both flags are false and the step returns false
// at once, without an error.
TEST_P(SefipEmpresas, SemLinhasDaExecucao) {
  TSefipEmpresas s;
  s.Definir(92, 115);
  s.InicializaTipo10();
  EXPECT_FALSE(s.Eof10());
  EXPECT_FALSE(s.Eof30());
  EXPECT_FALSE(s.RegistroTipo10Next());
}

TEST_P(SefipEmpresas, PorOrganogramaATabelaDaUnidadeCentralizadora) {
  const char* o = "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CODIGOTABGPS, CODIGOEMPRESACENTR, CODIGOESTABCENTR, "
                  "CLASSIFORGANCENTR";
  // Table 9 has no GPS row at all, so if the unit's own table were used instead of the
  // centralising one, this line would not come out.
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "01", 9, 1, 2, "02"}));  // centralised in 1.2 unit 02
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 2, "02", 2, Variant::Null(), Variant::Null(), Variant::Null()}));
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 2, "01", 1, Variant::Null(), Variant::Null(), Variant::Null()}));
  TSefipEmpresas s;
  s.Definir(90, 115, true, 620);
  // 1.1 unit 01 takes table 2 of its centralising unit (FPAS 620); 1.2 unit 01
  // has table 1, whose FPAS is not the run's.
  EXPECT_EQ(Percorrer(s), "1.1:620:70,00");
}

}  // namespace teste_sefip

namespace teste_sefip {

// ---------------------------------------------------------------- record 10

class SefipRegistro10 : public SefipEmpresas {
 protected:
  // The deductions made by Linha are cleared here, so maternity pay is zero in the layout test and
  // the test of that field sets its own. The other company gets size 8 and is linked to company 1,
  // which the size rule needs.
  void SetUp() override {
    SefipEmpresas::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto("UPDATE CLCSEFIP SET DEDUCAO = 0");
    pl::ExecutarSQLDireto(
        "UPDATE ESTAB SET BAIRROENDERESTAB = 'Trindade', DDDFONE = '48', NUMEROFONE = '33334444', "
        "ENDERESTAB = 'Lauro Linhares', NUMENDERESTAB = '10', CEPENDERESTAB = '88036-001', "
        "CODIGOATIVFEDERAL = '6201-5/01', DATAALTERATIVFED = DATE '2024-03-05' WHERE CODIGOEMPRESA = 1");
    pl::ExecutarSQLDireto("UPDATE GPS SET PERCPARTESAT = 2, TERCEIROS = '115', CODIGOIMPOSTO = 2100");
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, PORTEEMP", pl::VarArrayOf({7, 8}));
    Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", pl::VarArrayOf({1, 7}));
  }
  // Record 10 of each row of the run, keyed "empresa.estab".
  std::map<std::string, std::string> Registros(TSefipEmpresas& s) {
    // Steps through the cursor and writes each row's record before moving on, then checks that the
    // writer returns false when no row is left.
    std::map<std::string, std::string> r;
    s.InicializaTipo10();
    while (s.Eof10()) {
      const std::string chave = s.Atual().substr(0, 3);
      EXPECT_TRUE(s.RegistroTipo10());
      r[chave] = s.Linha();
      s.RegistroTipo10Next();
    }
    EXPECT_FALSE(s.RegistroTipo10());
    return r;
  }
  static std::string Campo(const std::string& l, int de, int ate) {
    return l.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }
};

TEST_P(SefipRegistro10, EachRecordRegistersItsWriteOffFilter) {
  TSefipEmpresas s;
  s.Definir(90, 115);
  pl::TControleBaixasAutomaticas controle;
  s.Controle(&controle);
  const auto r = Registros(s);
  // Writing a record 10 has a side effect: one filter for the automatic write-offs, with the
  // company, the establishment, the tax code and the dates of the month. The keys of both sides
  // are compared as sets, so their order does not matter.
  ASSERT_EQ(controle.Filtros().size(), r.size());
  std::set<std::string> chaves;
  for (const pl::TFiltroBaixaAutomatica& f : controle.Filtros()) {
    chaves.insert(std::to_string(f.CodigoEmpresa) + "." + std::to_string(f.CodigoEstab));
    EXPECT_EQ(f.Texto, "");
    EXPECT_EQ(f.CodigoImposto, 115);
    EXPECT_EQ(f.DataInicial, EncodeDate(2024, 3, 1));
    EXPECT_EQ(f.DataFinal, EncodeDate(2024, 3, 31));
  }
  std::set<std::string> esperadas;
  for (const auto& [k, l] : r) esperadas.insert(k);
  EXPECT_EQ(chaves, esperadas);
  pl::TnListaMensagem arvore;
  // Running the write-offs uses up the filters, so a second run would not repeat them, and the
  // message tree gets one child for each.
  controle.ExecutarBaixas(&arvore);
  EXPECT_TRUE(controle.Filtros().empty());
  EXPECT_EQ(arvore.Filhos(0).size(), r.size());
}

TEST_P(SefipRegistro10, CamposNasPosicoes) {
  TSefipEmpresas s;
  s.Definir(90, 115);
  auto r = Registros(s);
  ASSERT_EQ(r.size(), 3u);
  const std::string& l = r["1.1"];
  ASSERT_EQ(l.size(), 360u);
  // The ranges cover the record from 1 to 360 without a gap. The address begins with a space
  // because the establishment has no street type, and that place stays empty in front of the name.
  // The rate 2 is written as "20", with one decimal place, and the other entities "115" are filled
  // up to "0115".
  const struct {
    int de, ate;
    std::string esperado;
  } campos[] = {
      {1, 2, "10"},
      {3, 3, "1"},
      {4, 17, "22222222000191"},
      {18, 53, std::string(36, '0')},
      {54, 93, "A" + std::string(39, ' ')},
      {94, 143, " LAURO LINHARES 10" + std::string(32, ' ')},
      {144, 163, "TRINDADE" + std::string(12, ' ')},
      {164, 171, "88036001"},
      {172, 191, "FLORIANOPOLIS       "},
      {192, 193, "SC"},
      {194, 205, "004833334444"},
      {206, 206, "N"},
      {207, 213, "6201501"},
      {214, 214, "A"},
      {215, 216, "20"},
      {217, 217, "1"},
      {218, 218, "0"},
      {219, 221, "515"},
      {222, 225, "0115"},
      {226, 229, "2100"},
      {230, 234, "     "},
      {235, 249, std::string(15, '0')},
      {250, 264, std::string(15, '0')},
      {265, 294, std::string(30, '0')},
      {295, 310, std::string(16, ' ')},
      {311, 355, std::string(45, '0')},
      {356, 360, "    *"},
  };
  for (const auto& c : campos) EXPECT_EQ(Campo(l, c.de, c.ate), c.esperado) << c.de << "-" << c.ate;
  // Establishment 1.2 centralises the FGTS (1): 0 at 217; 2.1 is MEI: other entities "0000".
  EXPECT_EQ(Campo(r["1.2"], 217, 217), "0");
  EXPECT_EQ(Campo(r["2.1"], 3, 17), "2  333333333333");
  EXPECT_EQ(Campo(r["2.1"], 215, 216), "00");
  EXPECT_EQ(Campo(r["2.1"], 222, 225), "0000");
}

TEST_P(SefipRegistro10, CasosDasRegras) {
  {
    TSefipEmpresas s;  // size 8 of the other company: SIMPLES "2", RAT "00", no other entities
    s.Definir(90, 115);
    s.PorteDeOutraEmpresa(7);
    const std::string l = Registros(s)["1.1"];
    // Read as two fields and two digits: "00" for the rate, "1" for the centralisation and "2" for
    // SIMPLES.
    EXPECT_EQ(Campo(l, 215, 218), "0012");
    EXPECT_EQ(Campo(l, 222, 225), "    ");
  }
  {
    TSefipEmpresas s;  // code 650: "2801" for registration kind 3, "2909" otherwise
    s.Definir(90, 650);
    auto r = Registros(s);
    EXPECT_EQ(Campo(r["2.1"], 226, 229), "2801");
    EXPECT_EQ(Campo(r["1.1"], 226, 229), "2909");
  }
  {
    TSefipEmpresas s;  // centralisation 3 with code 150 writes 0
    s.Definir(90, 150);
    EXPECT_EQ(Campo(Registros(s)["1.1"], 217, 217), "0");
  }
}

// Maternity pay (positions 250-264) of establishment 1.1, whose rows deduct
// 1800.00: less the 13th-salary maternity events of the month's payrolls and
// the deduction of the 13th-salary payroll of the competence.
TEST_P(SefipRegistro10, SalarioMaternidadeSemAParteDo13) {
  // Establishment 1.1 has two work rows, so 900 in each gives the 1800 the cases start from.
  pl::ExecutarSQLDireto("UPDATE CLCSEFIP SET DEDUCAO = 900 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  const char* o = "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CODIGOTABGPS, CODIGOEMPRESACENTR, CODIGOESTABCENTR, "
                  "CLASSIFORGANCENTR";
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "01", 2, Variant::Null(), Variant::Null(), Variant::Null()}));
  // The first structure is ordinary maternity pay and must not be taken off; the other three
  // belong to the 13th salary, and the last one occurs only in the 13th-salary payrolls.
  const struct {
    int codigo;
    const char* estrutura;
  } eventos[] = {{100, "02.08.01.01"}, {101, "05.15.07.01"}, {102, "04.03.01.03"}, {103, "04.05.01.01"}};
  for (const auto& e : eventos)
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", pl::VarArrayOf({e.codigo, e.estrutura}));
  const struct {
    int periodo, tipo;
    Variant compet;
  } periodos[] = {{1, 1, D(2024, 3, 1)},  {2, 1, D(2024, 2, 1)},  {3, 23, D(2024, 3, 1)},
                  {4, 23, D(2024, 6, 1)}, {5, 1, D(2024, 12, 1)}, {6, 21, D(2024, 12, 1)}};
  for (const auto& p : periodos)
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            pl::VarArrayOf({1, p.periodo, p.tipo, p.compet}));
  // Tax rows: period, contract, sequence, establishment, unit, deduction.
  const struct {
    int periodo, contrato, seq, estab;
    const char* unidade;
    double deducao;
  } impostos[] = {{1, 5, 1, 1, "01", 1500}, {1, 5, 2, 1, "01", 135.75}, {1, 6, 1, 2, "01", 200},
                  {1, 7, 1, 1, "03", 50},   {2, 5, 1, 1, "01", 300},    {3, 5, 1, 1, "01", 80},
                  {4, 5, 1, 1, "01", 60},   {5, 5, 1, 1, "01", 40},     {6, 5, 1, 1, "01", 300}};
  for (const auto& i : impostos)
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CLASSIFORGAN, DEDUCAO",
            pl::VarArrayOf({1, i.periodo, i.contrato, i.seq, i.estab, i.unidade, i.deducao}));
  // Calculated events: period, contract, event, value.
  const struct {
    int periodo, contrato, evento;
    double valor;
  } calculados[] = {{1, 5, 100, 1500},  {1, 5, 101, 125.50}, {1, 5, 102, 10.25}, {1, 6, 101, 200},
                    {1, 7, 101, 50},    {2, 5, 101, 300},    {3, 5, 103, 80},    {4, 5, 103, 60},
                    {5, 5, 101, 40},    {6, 5, 103, 300}};
  for (const auto& c : calculados)
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, c.periodo, c.contrato, c.evento, c.valor}));
  using pl::TnSefipTipoArquivo;
  const struct {
    const char* caso;
    pl::TDateTime inicial;
    TnSefipTipoArquivo tipo;
    bool organograma;
    int codigo;
    const char* maternidade;
    const char* parte13;
  } casos[] = {
      // 13th part of March's payroll 125.50 + 10.25 + 50 (contract 6 is in 1.2);
      // 1800 - 185.75 - 80.00 of the type-23 payroll of March.
      {"março", EncodeDate(2024, 3, 1), TnSefipTipoArquivo::staNormal, false, 115, "000000000153425", "185,75/0,00"},
      // Unit 01 only: 1800 - 135.75 - 80.00.
      {"março por organograma", EncodeDate(2024, 3, 1), TnSefipTipoArquivo::staNormal, true, 115, "000000000158425",
       "135,75/80,00"},
      // December: 1800 - 40.00 - 300.00 of the 13th-salary payroll (type 21).
      {"dezembro", EncodeDate(2024, 12, 1), TnSefipTipoArquivo::staNormal, false, 115, "000000000146000", "40,00/0,00"},
      // The 13th-salary file writes 0 and leaves the type-23 events of the year (80 + 60) for record 12.
      {"13º salário", EncodeDate(2024, 3, 1), TnSefipTipoArquivo::sta13Salario, false, 115, "000000000000000",
       "140,00/0,00"},
      // Code 130 declares no maternity pay and adjusts nothing.
      {"código 130", EncodeDate(2024, 3, 1), TnSefipTipoArquivo::staNormal, false, 130, "000000000000000", "0,00/0,00"},
  };
  for (const auto& c : casos) {
    TSefipEmpresas s;
    // By organogram the run is limited to one FPAS. Unit 01 of 1.1 uses table 2, whose FPAS is
    // 620, so any other value would leave the establishment out of the walk.
    s.Definir(90, c.codigo, c.organograma, c.organograma ? 620 : 0);
    s.Mes(c.inicial, c.tipo);
    s.InicializaTipo10();
    while (s.Eof10() && s.Atual().substr(0, 3) != "1.1") s.RegistroTipo10Next();
    ASSERT_TRUE(s.Eof10()) << c.caso;
    // The cursor itself still shows the full 1800; the 13th-salary part is taken off when the
    // record is written. The field has two implied decimals, so 1534,25 appears as
    // 000000000153425.
    EXPECT_EQ(s.Atual().substr(s.Atual().rfind(':') + 1), "1800,00") << c.caso;
    ASSERT_TRUE(s.RegistroTipo10()) << c.caso;
    EXPECT_EQ(Campo(s.Linha(), 250, 264), c.maternidade) << c.caso;
    EXPECT_EQ(s.Parte13(), c.parte13) << c.caso;
  }
}

TEST_P(SefipRegistro10, CampoQueNaoCabeEhRecusado) {
  // Establishment 1.2 is chosen because it comes first in the walk, so the first record written is
  // already the one to be refused.
  pl::ExecutarSQLDireto("UPDATE ESTAB SET NUMEROFONE = '333344445' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2");
  TSefipEmpresas s;
  s.Definir(90, 115);
  s.InicializaTipo10();
  EXPECT_EQ(teste_regras::MensagemDe([&] { s.RegistroTipo10(); }),
            "Registro 10 do SEFIP, campo telefone (posições 198 a 205): \"333344445\" não cabe em 8 posições "
            "(Empresa 1, estabelecimento 2).");
}

}  // namespace teste_sefip

namespace teste_sefip {

// ---------------------------------------------------------------- run preparation

// The built preparation; the record cursors of the next step are left out
// (or fail on demand).
class TSefipPreparo : public TmoxOSefip {
 public:
  using TmoxOSefip::BuscarCodigoPerCalculo;
  using TmoxOSefip::ContratoEhProfessor;
  using TmoxOSefip::InicializaCursores;
  using TmoxOSefip::VerificarEstabUltimoFuncLocal;
  bool falharCursores = false;
  // Puts in place what GenSefip would set before the preparation, for one whole month and for
  // company 1 alone. Selecao replaces that company list, so it has to be called afterwards.
  void Definir(pl::TDateTime compet, int tipoArq = 1, int codigo = 115, int banco = 0, int produtorRural = 1,
               bool organograma = false, int fpas = 0) {
    Compet = DataInicial = compet;
    DataFinal = pl::IncDay(pl::IncMonth(compet), -1);
    FCompetIni = FCompetFim = compet;
    FTipoArquivo = pl::TnSefipTipoArquivoEnum::ValueToEnum(tipoArq);
    ACodigoImposto = codigo;
    ACodigoBanco = banco;
    AGerarProdutorRural = produtorRural;
    AOrganograma = organograma;
    ACodigoFPAS = fpas;
    Empresas = "1";
  }
  void SetProgresso(pl::TnFraProgresso* p) { Progresso = p; }
  using TmoxOSefip::GetSelectEmpresa;
  void Selecao(int grupo, std::string empresas) {
    CodigoGrupoProc = grupo;
    Empresas = std::move(empresas);
  }
  // The built record cursors instead of none.
  bool cursoresReais = false;
  using TmoxOSefip::VerificarFuncContrMultVinculado;
  // Finds a cursor by name so the tests can list it. The pointers still belong to the generator
  // and are valid only while it lives and keeps the cursors open; an unknown name raises
  // out_of_range.
  pl::TnClientDataSet* Cursor(const std::string& nome) const {
    const std::map<std::string, pl::TnClientDataSet*> c = {
        {"curFuncOutroContr", curFuncOutroContr.get()}, {"cRescisao1", cRescisao1.get()},
        {"cRescisao2", cRescisao2.get()},               {"cRescisao3", cRescisao3.get()},
        {"cRescisao4", cRescisao4.get()},               {"cRescisaoRateio", cRescisaoRateio.get()},
        {"cFuncPerCalc13", cFuncPerCalc13.get()},       {"cOutEmp", cOutEmp.get()},
        {"cAfastLicencaMaternidade", cAfastLicencaMaternidade.get()},
        {"cAfastSerMilitarAcidentTrabalho", cAfastSerMilitarAcidentTrabalho.get()},
        {"cAfastAuxDoenca", cAfastAuxDoenca.get()},     {"cAfastSuspContrTrab", cAfastSuspContrTrab.get()},
        {"cFuncSind", cFuncSind.get()},                 {"cAvisoIndenizado", cAvisoIndenizado.get()},
        {"FCurEmitGRFC", FCurEmitGRFC.get()},           {"cImpostoCalculoFunc", cImpostoCalculoFunc.get()}};
    return c.at(nome);
  }

 protected:
  // Last step of the preparation, with three behaviours: fail, open the built cursors, or do
  // nothing. The failure comes after the work rows are written, which is what the rollback test
  // needs.
  void IniciarCursorReg() override {
    if (falharCursores) throw pl::Exception("Falha ao abrir os cursores");
    if (cursoresReais) TmoxOSefip::IniciarCursorReg();
  }

 public:
  // The record cursors of the rows of run `id` already in CLCSEFIP.
  void AbrirCursores(int id, int agrupador = 0) {
    // Calls the base version by name, so the flags above have no effect here. The id must belong
    // to rows that a test has already inserted.
    FIDCalculo = id;
    FCodigoPerCalculoAgrupador = agrupador;
    TmoxOSefip::IniciarCursorReg();
  }
};

class SefipPreparacao : public Sefip {
 protected:
  // Contracts, third parties and one transfer, mostly with a single reason each to be taken or
  // left out. Amounts carry the contract number, 1000 + 12 = 1012 in March 2024 and 100 + 10 = 110
  // in February 2000, so a listed row can be traced back to its contract and period.
  void SetUp() override {
    Sefip::SetUp();
    if (IsSkipped()) return;
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, CPFFUNC", pl::VarArrayOf({1, "11111111111"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, CONSTASEFIP", pl::VarArrayOf({1, "1"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, CONSTASEFIP", pl::VarArrayOf({2, "0"}));
    const char* cef = "CODIGOEMPRESA, CODIGOESTAB, CENTRALFGTS, CODIGOESTCENTRFGTS, CODIGOBANCOFGTS, CODIGOIMPOSTO, "
                      "VARIACAOIMPOSTO";
    Inserir("CFGESTABMOX", cef, pl::VarArrayOf({1, 1, 1, Variant::Null(), 104, 115, 0}));
    // The establishment's own tax code is 999. Its employee can enter a run of code 115 only
    // through establishment 3, which also supplies the bank 237.
    Inserir("CFGESTABMOX", cef, pl::VarArrayOf({1, 2, 2, 3, 104, 999, 0}));  // FGTS centralised in 3
    Inserir("CFGESTABMOX", cef, pl::VarArrayOf({1, 3, 1, Variant::Null(), 237, 115, 0}));
    // contract, establishment, contract type, category
    const int contratos[][4] = {{10, 1, 1, 1}, {11, 1, 2, 1}, {12, 2, 1, 1}, {13, 1, 1, 6}, {14, 1, 1, 1}, {16, 1, 1, 1}};
    for (const auto& c : contratos)
      Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGORIA",
              pl::VarArrayOf({1, c[0], 1, c[2], D(1999, 1, 1), c[3]}));
    Periodo(1, 11, D(2024, 3, 1));
    Periodo(2, 11, D(2000, 2, 1));
    const char* ic = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CLASSIFORGAN, COMPROCESSO, "
                     "BASEFGTSNORM";
    for (const auto& c : contratos)
      Inserir("IMPOSTOCALCULO", ic,
              pl::VarArrayOf({1, 1, c[0], 1, c[1], c[0] == 16 ? "02" : "01", c[0] == 14 ? "0" : "1", 1000 + c[0]}));
    for (int c : {10, 13}) Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 2, c, 1, 1, "01", "1", 100 + c}));
    // Third parties: 20 with both services, 21 with a CPF starting with a letter, 22 without services.
    const struct {
      int codigo;
      const char* cpf;
    } terceiros[] = {{20, "12345678901"}, {21, "A2345678901"}, {22, "98765432100"}};
    for (const auto& t : terceiros) {
      Inserir("TERCEIRO", "CODIGOTERC, CPFTERC", pl::VarArrayOf({t.codigo, t.cpf}));
      Pagamento(t.codigo, D(2024, 3, 1), 1);
    }
    const char* sv = "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR";
    // The two services of third party 20 must end up in different columns, 500 as the base and 55
    // as the contribution, and so in one work row.
    Inserir("TERCEIROPGTOSERVICO", sv, pl::VarArrayOf({1, 20, D(2024, 3, 1), 1, 9066, 500}));
    Inserir("TERCEIROPGTOSERVICO", sv, pl::VarArrayOf({1, 20, D(2024, 3, 1), 1, 9057, 55}));
    // Contract 15 transferred out on 10/03.
    Inserir("TRANSFFUNCSAIDA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
            pl::VarArrayOf({1, 15, D(2024, 3, 10), 1}));
  }
  // The payroll dates span the whole month of the competence, which must be given as its first
  // day.
  void Periodo(int codigo, int tipo, Variant compet) {
    const pl::TDateTime c = compet.AsDateTime();
    Inserir("PERIODOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA",
            pl::VarArrayOf({1, codigo, tipo, compet, compet, Variant::FromDate(pl::IncDay(pl::IncMonth(c), -1))}));
  }
  void Pagamento(int terc, Variant compet, int origem, int seq = 1) {
    Inserir("TERCEIROPGTO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM",
            pl::VarArrayOf({1, terc, compet, seq, 1, origem}));
  }
  // The run's rows: "tipo.codigo@estab=base/contrib", ordered.
  static std::string Linhas(int id) {
    auto ds = pl::ExecutarSQL(
        "SELECT TIPO, CODIGO, CODIGOESTAB, BASEFGTSNORM, CONTRIBTERC, COMPET FROM CLCSEFIP WHERE IDCALCULO = " +
        std::to_string(id) + " ORDER BY TIPO, CODIGO, CODIGOESTAB");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      auto v = [&](const char* c) {
        const pl::TField* f = ds->FieldByName(c);
        return f->IsNull() ? std::string("-") : pl::FormatFloat("0.00", f->AsFloat());
      };
      r += (r.empty() ? "" : " ") + ds->FieldByName("TIPO")->AsString() + "." + ds->FieldByName("CODIGO")->AsString() +
           "@" + ds->FieldByName("CODIGOESTAB")->AsString() + "=" + v("BASEFGTSNORM") + "/" + v("CONTRIBTERC") +
           (ds->FieldByName("COMPET")->IsNull() ? "*" : "");
    }
    return r;
  }
};

TEST_P(SefipPreparacao, LinhasDeTrabalhoDaCompetencia) {
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 3, 1));
  s.InicializaCursores();
  // 11: contract type not declared; 14: not processed; 12: centralised in 3
  // (code 115 there); 13: domestic from 03/2000 on; 15: transferred out, 0.01
  // and no competence; 21: CPF starting with a letter; 22: no services.
  EXPECT_EQ(Linhas(s.IDCalculo()),
            "1.10@1=1010,00/0,00 1.12@2=1012,00/0,00 1.13@1=1013,00/0,00 1.15@1=0,01/0,00* 1.16@1=1016,00/0,00 "
            "2.20@1=500,00/55,00 2.22@1=-/-");
}

// Lookups the record writers make by contract. The latest of two workplaces decides, so contract
// 10 is in establishment 1 and no longer in 2; a contract without any workplace gives false. The
// periods of the competence are joined by a semicolon, and a contract without periods gives an
// empty text.
TEST_P(SefipPreparacao, ConsultasDosEscritores) {
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, UTILCALCPROF", pl::VarArrayOf({1, "1"}));
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOFUNCCONTR = 12");
  const char* fl = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB";
  Inserir("FUNCLOCAL", fl, pl::VarArrayOf({1, 10, D(2020, 1, 1), 2}));
  Inserir("FUNCLOCAL", fl, pl::VarArrayOf({1, 10, D(2023, 5, 1), 1}));
  Periodo(5, 11, D(2024, 3, 1));
  for (int p : {1, 5}) Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO", pl::VarArrayOf({1, 10, p}));
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 3, 1));
  s.InicializaCursores();
  EXPECT_TRUE(s.ContratoEhProfessor(1, 12));
  EXPECT_FALSE(s.ContratoEhProfessor(1, 10));
  EXPECT_TRUE(s.VerificarEstabUltimoFuncLocal(1, 10, 1));
  EXPECT_FALSE(s.VerificarEstabUltimoFuncLocal(1, 10, 2));
  EXPECT_FALSE(s.VerificarEstabUltimoFuncLocal(1, 99, 1));
  EXPECT_EQ(s.BuscarCodigoPerCalculo(1, 10), "1;5");
  EXPECT_EQ(s.BuscarCodigoPerCalculo(1, 12), "");
}

TEST_P(SefipPreparacao, CasosDoFiltro) {
  {
    TSefipPreparo s;  // bank 237: only the employee whose FGTS is centralised in establishment 3
    s.Definir(EncodeDate(2024, 3, 1), 1, 115, 237);
    s.InicializaCursores();
    EXPECT_EQ(Linhas(s.IDCalculo()), "1.12@2=1012,00/0,00");
  }
  {
    TSefipPreparo s;  // domestic employee before 03/2000
    s.Definir(EncodeDate(2000, 2, 1));
    s.InicializaCursores();
    // Contract 13 also has a row for this month, with base 113, but as a domestic employee it does
    // not count yet.
    EXPECT_EQ(Linhas(s.IDCalculo()), "1.10@1=110,00/0,00");
  }
  {
    TSefipPreparo s;  // codes 650/660: no third parties and no transfers
    s.Definir(EncodeDate(2024, 3, 1), 1, 650);
    s.InicializaCursores();
    // Amounts use a decimal comma, so "2." can appear only as the type of a third-party row.
    EXPECT_EQ(Linhas(s.IDCalculo()).find("2."), std::string::npos);
    EXPECT_EQ(Linhas(s.IDCalculo()).find("0,01"), std::string::npos);
  }
}

// Both third parties are paid in both months, with origin 2 and origin 10. With the rural option
// 2, origin 10 is taken in December 2017 and January 2018, while origin 2 is taken only from
// January on. The two runs share the table and are kept apart by their ids.
TEST_P(SefipPreparacao, ProdutorRuralOpcao2) {
  for (int t : {30, 31}) Inserir("TERCEIRO", "CODIGOTERC, CPFTERC", pl::VarArrayOf({t, "5555555555" + std::to_string(t % 10)}));
  for (Variant compet : {D(2017, 12, 1), D(2018, 1, 1)}) {
    Pagamento(30, compet, 2);
    Pagamento(31, compet, 10);
  }
  TSefipPreparo a;
  a.Definir(EncodeDate(2017, 12, 1), 1, 115, 0, 2);
  a.InicializaCursores();
  EXPECT_EQ(Linhas(a.IDCalculo()), "2.31@1=-/-");
  TSefipPreparo b;
  b.Definir(EncodeDate(2018, 1, 1), 1, 115, 0, 2);
  b.InicializaCursores();
  EXPECT_EQ(Linhas(b.IDCalculo()), "2.30@1=-/- 2.31@1=-/-");
  EXPECT_NE(a.IDCalculo(), b.IDCalculo());
}

// Third party 20 is paid and contract 16 is transferred in the same December, and neither may
// enter the 13th-salary file. The normal base is null because the row inserted has a 13th-salary
// base alone.
TEST_P(SefipPreparacao, DecimoTerceiroSemTerceirosNemTransferencias) {
  Periodo(3, 21, D(2024, 12, 1));
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, BASEFGTS13",
          pl::VarArrayOf({1, 3, 10, 1, 1, "1", 700}));
  Pagamento(20, D(2024, 12, 1), 1);
  Inserir("TRANSFFUNCSAIDA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
          pl::VarArrayOf({1, 16, D(2024, 12, 10), 1}));
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 12, 1), 2);
  s.InicializaCursores();
  EXPECT_EQ(Linhas(s.IDCalculo()), "1.10@1=-/0,00");
}

// The cursors are opened after the work rows are written, so an empty table shows that the rows
// were undone together with the failure. The SQL conversion setting must also be back at its
// former value.
TEST_P(SefipPreparacao, FalhaDesfazTudo) {
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 3, 1));
  s.falharCursores = true;
  const bool conversao = pl::PodeOnSQLConverte();
  EXPECT_EQ(teste_regras::MensagemDe([&] { s.InicializaCursores(); }), "Falha ao abrir os cursores");
  EXPECT_EQ(Contar("CLCSEFIP"), 0);
  EXPECT_EQ(pl::PodeOnSQLConverte(), conversao);
}

// The organogram gives unit 01 FPAS 515 and unit 02 FPAS 620, and the run asks for 515. The
// progress object must not change which rows are selected, so the second run has to give the same
// list.
TEST_P(SefipPreparacao, FiltroDoOrganogramaComOuSemProgresso) {
  const char* o = "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CODIGOTABGPS, CENTRAL";
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "01", 1, 0}));
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "02", 2, 0}));
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 2, "01", 1, 0}));
  const char* gps = "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS";
  Inserir("GPS", gps, pl::VarArrayOf({1, 1, D(2024, 1, 1), 515}));
  Inserir("GPS", gps, pl::VarArrayOf({1, 2, D(2024, 1, 1), 620}));
  std::string semProgresso;
  {
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 3, 1), 1, 115, 0, 1, true, 515);
    s.InicializaCursores();
    semProgresso = Linhas(s.IDCalculo());
  }
  // Contract 16 (unit 02, FPAS 620) is left out.
  EXPECT_EQ(semProgresso.find("1.16@"), std::string::npos) << semProgresso;
  EXPECT_NE(semProgresso.find("1.10@1"), std::string::npos) << semProgresso;
  auto progresso = pl::CriarProgresso();
  TSefipPreparo s;
  s.SetProgresso(progresso.get());
  s.Definir(EncodeDate(2024, 3, 1), 1, 115, 0, 1, true, 515);
  s.InicializaCursores();
  EXPECT_EQ(Linhas(s.IDCalculo()), semProgresso);
}

// When a processing group is given, the companies come from it and the typed list is ignored; with
// group 0 the typed list counts, and an empty list means all companies. The same choice must hold
// in the preparation, which is checked through contract 10 of company 1.
TEST_P(SefipPreparacao, GrupoDeProcessamentoSubstituiAListaDigitada) {
  Inserir("GRUPOEMPRESA", "CODIGOGRUPOPROC, CODIGOEMPRESAPROC", pl::VarArrayOf({5, 1}));
  Inserir("GRUPOEMPRESA", "CODIGOGRUPOPROC, CODIGOEMPRESAPROC", pl::VarArrayOf({6, 2}));
  auto empresas = [](const TSefipPreparo& s) {
    auto ds = pl::ExecutarSQL(s.GetSelectEmpresa() + " ORDER BY 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString();
    return r;
  };
  const struct {
    int grupo;
    const char* digitadas;
    const char* selecionadas;
    bool linhasDaEmpresa1;
  } casos[] = {
      {5, "2", "1", true},     // the group's company, not the typed one
      {6, "1", "2", false},    // the typed company 1 is outside the group: none of its rows
      {0, "2;12", "2;12", false},
      {0, "", "1;2;12", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.grupo) + " / " + c.digitadas);
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 3, 1));
    s.Selecao(c.grupo, c.digitadas);
    EXPECT_EQ(empresas(s), c.selecionadas);
    s.InicializaCursores();
    EXPECT_EQ(Linhas(s.IDCalculo()).find("1.10@1=") != std::string::npos, c.linhasDaEmpresa1)
        << Linhas(s.IDCalculo());
  }
}

TEST_P(SefipPreparacao, BarraDeProgressoAvancaUmPassoPorConsultaAteOTotal) {
  // A company of a monthly file: its caption, eight employee selects, two
  // third-party selects of ten slices each and a step each, five transfer
  // selects and two more third-party selects of ten slices and a step.
  const long long passos = 1 + 8 + 2 * 11 + 5 + 2 * 11;
  std::vector<std::string> legendas;
  // Keeps a caption only when it differs from the one before, so the list shows the changes of
  // text and not every step.
  pl::TnFraProgresso progresso([&](const pl::TnEstadoProgresso& e) {
    if (legendas.empty() || legendas.back() != e.Texto) legendas.push_back(e.Texto);
  });
  progresso.ConfigurarProgressoTotal(passos);
  TSefipPreparo s;
  s.SetProgresso(&progresso);
  s.Definir(EncodeDate(2024, 3, 1));
  s.InicializaCursores();
  EXPECT_EQ(progresso.Estado().Posicao, passos);
  EXPECT_EQ(progresso.Estado().Total, passos);
  EXPECT_EQ(legendas.back(), "Aguarde, Carregando dados. Empresa: 0001 - EMPRESA");
}

// ---------------------------------------------------------------- record cursors

class SefipCursores : public SefipPreparacao {
 protected:
  // The rows of a cursor: the columns of each row joined by "/", rows by " ";
  // dates as dd/mm, numbers with two decimals, null as "-".
  static std::string Listar(pl::TnClientDataSet* ds, const std::vector<std::string>& colunas) {
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (const std::string& c : colunas) {
        const pl::TField* f = ds->FieldByName(c);
        std::string v;
        if (f->IsNull())
          v = "-";
        else if (c.rfind("DATA", 0) == 0)
          v = pl::FormatDateTime("dd/mm", f->AsDateTime());
        else if (c.rfind("REM", 0) == 0 || c == "BASEEVENTO")
          v = pl::FormatFloat("0.00", f->AsFloat());
        else
          v = pl::Trim(f->AsString());
        l += (l.empty() ? "" : "/") + v;
      }
      r += (r.empty() ? "" : " ") + l;
    }
    return r;
  }
  // The amounts come in the order month, month 13, indemnity, indemnity 13. Period and amounts
  // paid are not set here; a test that needs them inserts its own row.
  void Rescisao(int contrato, int compl_, int tipo, Variant data, Variant pgto, int causa, double remMes,
                double remMes13, double remInden, double remInden13, const char* afast, Variant fgtsMesAnt) {
    Inserir("RESCISAO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOCAUSA, REMMES, "
            "REMMES13, REMINDEN, REMINDEN13, TIPOAFASTSEFIP, FGTSMESANT",
            pl::VarArrayOf({1, contrato, compl_, tipo, data, pgto, causa, remMes, remMes13, remInden, remInden13, afast,
                            fgtsMesAnt}));
  }
};

// Three cursors read the same terminations by different rules. The first adds up the amounts per
// contract and kind, 100 + 1 = 101 for contract 10; the second lists each leave code once per
// contract; the third lists single terminations, so contract 10 appears twice.
TEST_P(SefipCursores, RescisoesDaExecucao) {
  Inserir("CAUSADEMISSAO", "CODIGOCAUSA, EMITEGRFC", pl::VarArrayOf({1, "1"}));
  Inserir("CAUSADEMISSAO", "CODIGOCAUSA, EMITEGRFC", pl::VarArrayOf({2, "0"}));
  const Variant nulo = Variant::Null();
  // Contract 10: a termination and its complement, summed per kind.
  Rescisao(10, 0, 1, D(2024, 3, 20), D(2024, 3, 25), 1, 100, 50, 10, 5, "I1", 0);
  Rescisao(10, 1, 1, D(2024, 3, 20), D(2024, 3, 28), 1, 1, 2, 3, 4, "I1", 0);
  // Contract 12: dated 7 days after the month (cRescisao3 only); a complement
  // with FGTSMesAnt 1 (not in cRescisao3).
  Rescisao(12, 0, 1, D(2024, 4, 7), nulo, 1, 0, 0, 0, 0, "I2", nulo);
  Rescisao(12, 1, 1, D(2024, 3, 5), nulo, 1, 0, 0, 0, 0, "I1", 1);
  // Contract 13: 8 days after the month; kind 5 of a cause without GRFC.
  Rescisao(13, 0, 1, D(2024, 4, 8), nulo, 1, 0, 0, 0, 0, "I1", 0);
  Rescisao(13, 1, 5, D(2024, 3, 10), D(2024, 3, 12), 2, 30, 0, 0, 0, "I1", 1);
  // Contract 16: kind 4 paid in the month; kind 1 of a cause without GRFC.
  Rescisao(16, 0, 4, D(2024, 2, 10), D(2024, 3, 5), 1, 70, 0, 0, 0, "H", 0);
  Rescisao(16, 1, 1, D(2024, 3, 15), nulo, 2, 9, 0, 0, 0, "I1", 0);
  // Contract 14 is not in the run.
  Rescisao(14, 0, 1, D(2024, 3, 20), nulo, 1, 1, 1, 1, 1, "I1", 0);
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 3, 1));
  s.cursoresReais = true;
  s.InicializaCursores();
  EXPECT_EQ(Listar(s.Cursor("cRescisao1"), {"CODIGOFUNCCONTR", "TIPORESCISAO", "REMMES", "REMMES13", "REMMESINDEN",
                                            "REMMES13INDEN"}),
            "10/1/101,00/52,00/13,00/9,00 12/1/0,00/0,00/0,00/0,00 13/5/30,00/0,00/0,00/0,00");
  EXPECT_EQ(Listar(s.Cursor("cRescisao2"), {"CODIGOFUNCCONTR", "TIPOAFASTSEFIP"}), "10/I1 12/I1 13/I1 16/H 16/I1");
  // Dates up to 7 days after the month are taken and the 8th day is not: contract 12 on 7 April is
  // in, contract 13 on 8 April is out. A null FGTSMESANT is treated like 0, while 1 leaves the row
  // out.
  EXPECT_EQ(Listar(s.Cursor("cRescisao3"), {"CODIGOFUNCCONTR", "DATARESC"}), "10/20/03 10/20/03 12/07/04 16/15/03");
}

TEST_P(SefipCursores, OutrosContratosEMultiplosVinculos) {
  const char* oc = "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, DATAINICIAL, DATAFINAL";
  const Variant nulo = Variant::Null();
  Inserir("FUNCOUTROCONTR", oc, pl::VarArrayOf({1, 10, 1, 2, nulo, nulo}));                   // no start: 01/01/1900
  Inserir("FUNCOUTROCONTR", oc, pl::VarArrayOf({1, 12, 1, 2, D(2024, 4, 1), nulo}));          // starts after the month
  Inserir("FUNCOUTROCONTR", oc, pl::VarArrayOf({1, 13, 1, 2, D(2020, 1, 1), D(2024, 2, 10)}));  // ended before it
  Inserir("FUNCOUTROCONTR", oc, pl::VarArrayOf({1, 16, 1, 2, D(2020, 1, 1), D(2024, 3, 15)}));  // ends in it
  // Contract 12 belongs to a multiple-employment group; contract 13 has only
  // the contract row, which the run's multiple-employment cursor still takes.
  Inserir("MULTIPLOVINCULO", "TIPOMULTVINCULO, INSCRFEDERAL", pl::VarArrayOf({1, "22222222222"}));
  const char* mvf = "TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINI";
  Inserir("MULTIPLOVINCULOFUNC", mvf, pl::VarArrayOf({1, "22222222222", 1, 12, D(2024, 1, 1)}));
  Inserir("MULTIPLOVINCULOFUNC", mvf, pl::VarArrayOf({1, "11111111111", 1, 13, D(2024, 1, 1)}));
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 3, 1));
  s.cursoresReais = true;
  s.InicializaCursores();
  // Contract 12 is listed although its other contract starts on 1 April, the day after the month;
  // contract 13 drops out because its other contract ended in February. A null start counts as
  // long past and a null end as still open.
  EXPECT_EQ(Listar(s.Cursor("curFuncOutroContr"), {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}), "1/10 1/12 1/16");
  const struct {
    int contrato;
    // Contracts 10 and 16 have no group row of their own and still answer true; they belong to the
    // same person as 12 and 13. Contract 15 is known only from its transfer and 99 does not exist,
    // so both answer false.
    bool esperado;
  } casos[] = {{10, true}, {12, true}, {13, true}, {16, true}, {15, false}, {99, false}};
  for (const auto& c : casos) EXPECT_EQ(s.VerificarFuncContrMultVinculado(1, c.contrato), c.esperado) << c.contrato;
}

TEST_P(SefipCursores, PeriodosDoDecimoTerceiroEmDezembroEnosDemaisMeses) {
  Periodo(3, 21, D(2024, 12, 1));
  Periodo(6, 23, D(2024, 6, 1));
  Periodo(7, 23, D(2023, 6, 1));
  const char* ic = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CLASSIFORGAN, COMPROCESSO, "
                   "BASEFGTSNORM";
  // The December rows put contracts 10 and 12 into the December run; without them the cursor would
  // have no contract to look for.
  for (int c : {10, 12}) Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 3, c, 1, c == 10 ? 1 : 2, "01", "1", 10}));
  const int fp[][2] = {{10, 3}, {10, 6}, {12, 7}};
  for (const auto& f : fp)
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO", pl::VarArrayOf({1, f[0], f[1]}));
  {
    // Other months: type 23 of the start's year.
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 3, 1));
    s.cursoresReais = true;
    s.InicializaCursores();
    // Contract 12 is absent because its type 23 period is of 2023. In December the year no longer
    // matters for type 23, and the same period brings it in.
    EXPECT_EQ(Listar(s.Cursor("cFuncPerCalc13"), {"CODIGOFUNCCONTR", "CODIGOTIPOCALC"}), "10/23");
  }
  {
    // December: type 21 of the first competence and every type 23.
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 12, 1));
    s.cursoresReais = true;
    s.InicializaCursores();
    EXPECT_EQ(Listar(s.Cursor("cFuncPerCalc13"), {"CODIGOFUNCCONTR", "CODIGOTIPOCALC"}), "10/21 10/23 12/23");
  }
}

// Each leave has one reason to be listed or not. A maternity leave that starts and ends inside the
// month is not listed, while the open one of contract 10 is. A sick leave without a number of days
// ends on the day it starts. Situation 3 is found by two cursors, so contract 16 is expected in
// both.
TEST_P(SefipCursores, AfastamentosOutrasEmpresasESindicato) {
  const char* sit = "CODIGOSIT, TIPOSIT, AFASTAMENTOESOCIAL";
  Inserir("SITUACAO", sit, pl::VarArrayOf({1, "06", "17"}));
  Inserir("SITUACAO", sit, pl::VarArrayOf({2, "03", "01"}));
  Inserir("SITUACAO", sit, pl::VarArrayOf({3, "05", "37"}));
  const char* af = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, DATATERMINO";
  const Variant nulo = Variant::Null();
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 10, D(2024, 2, 1), 1, 1, 120, nulo}));          // maternity, open
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 12, D(2024, 3, 10), 1, 1, 120, D(2024, 3, 20)}));  // inside the month
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 13, D(2024, 3, 20), 1, 2, nulo, nulo}));        // sickness, no days
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 16, D(2024, 2, 1), 1, 3, 15, D(2024, 2, 28)}));  // ended before
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 16, D(2024, 3, 25), 2, 3, 15, nulo}));
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 14, D(2024, 2, 1), 1, 1, 120, nulo}));  // not in the run
  // The run's third parties and transfers carry no other company; one employee row does.
  Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({1, "RUA"}));
  Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"SP", 10, "SAO PAULO"}));
  Inserir("OUTRAEMPRESA",
          "CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERECO, BAIRRO, SIGLAESTADO, CODIGOMUNIC",
          pl::VarArrayOf({5, "TOMADORA", "11222333000181", 1, "DAS FLORES", "CENTRO", "SP", 10}));
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL", pl::VarArrayOf({6, "SEM USO", "99888777000166"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, CODIGOIMPOSTO, VARIACAOIMPOSTO",
          pl::VarArrayOf({1, 5, 5, 115, 0}));
  // Ties company 5 to the run through the row of contract 16. Company 6 is referred to by no row
  // and must not be listed.
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET CODIGOOUTEMP = 5 WHERE CODIGOFUNCCONTR = 16");
  const char* fs = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND";
  Inserir("FUNCSINDICATO", fs, pl::VarArrayOf({1, 10, D(2020, 1, 1), 1}));
  Inserir("FUNCSINDICATO", fs, pl::VarArrayOf({1, 10, D(2024, 3, 1), 2}));
  Inserir("FUNCSINDICATO", fs, pl::VarArrayOf({1, 12, D(2024, 4, 1), 1}));  // after the month
  const char* sc = "CODIGOSIND, DATAEFEITO, DATAINICIAL, DIASAVO13SAL";
  Inserir("SINDCONVENCAO", sc, pl::VarArrayOf({2, D(2023, 1, 1), D(2023, 1, 1), 15}));
  Inserir("SINDCONVENCAO", sc, pl::VarArrayOf({2, D(2024, 1, 1), D(2024, 1, 1), 14}));
  Inserir("SINDCONVENCAO", sc, pl::VarArrayOf({2, D(2024, 5, 1), D(2024, 5, 1), 13}));
  TSefipPreparo s;
  s.Definir(EncodeDate(2024, 3, 1));
  s.cursoresReais = true;
  s.InicializaCursores();
  EXPECT_EQ(Listar(s.Cursor("cAfastLicencaMaternidade"), {"CODIGOFUNCCONTR", "TIPOSIT", "DATAAFAST"}), "10/06/01/02");
  EXPECT_EQ(Listar(s.Cursor("cAfastAuxDoenca"), {"CODIGOFUNCCONTR", "DATAAFAST", "DATAFIMLICMEDICA"}), "13/20/03/20/03");
  EXPECT_EQ(Listar(s.Cursor("cAfastSerMilitarAcidentTrabalho"), {"CODIGOFUNCCONTR", "DATAAFAST"}), "16/25/03");
  EXPECT_EQ(Listar(s.Cursor("cAfastSuspContrTrab"), {"CODIGOFUNCCONTR", "DATAAFAST"}), "16/25/03");
  EXPECT_EQ(Listar(s.Cursor("cOutEmp"), {"INSCRFEDERAL", "NOMEOUTEMP", "DESCRTIPOLOGR", "BAIRRO", "NOMEMUNIC"}),
            "11222333000181/TOMADORA/RUA/CENTRO/SAO PAULO");
  // Contract 10 changed union on 1 March, so union 2 counts. Of its three conventions the latest
  // one in effect by the end of the month has 14 days; the one of May comes too late. Contract 12
  // joins its union in April and is not listed.
  EXPECT_EQ(Listar(s.Cursor("cFuncSind"), {"CODIGOFUNCCONTR", "DIASAVO13SAL"}), "10/14");
}

// Both contracts belong to the run, but contract 20 has its termination and notice in a period of
// 2020, which the competence does not reach and only grouping period 50 does.
TEST_P(SefipCursores, CodigosDeDissidioPelaCompetenciaOuPeloPeriodoAgrupador) {
  const struct {
    int c;
    const char* e;
  } eventos[] = {{1, "98.01.01"}, {2, "98.01.04"}, {3, "99.99"}, {4, "98.01.11"}};
  for (const auto& e : eventos) Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", pl::VarArrayOf({e.c, e.e}));
  const int id = 90;
  TSefipDuplo d;
  for (int c : {10, 20}) d.ExecutarSQLCLCSEFIP(TSefipDuplo::Linha(id, 1, 1, "01", 1, c, nullptr, 1), "");
  // Period 7 of the competence (type 11); period 8 of type 9 under grouping period 50, of 2020.
  const char* pc = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPODCTOCOMPL, CODIGOPERCALCULOAGRUPADOR";
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 7, 11, D(2024, 3, 1), 3, Variant::Null()}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 8, 9, D(2020, 1, 1), 3, 50}));
  Inserir("PERIODOCALCULOOUTINF", "CODIGOEMPRESA, CODIGOPERCALCULO", pl::VarArrayOf({1, 50}));
  const char* r = "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOPERCALCULO, VALORMES, VALORMULTA, "
                  "TIPOAFASTSEFIP";
  Inserir("RESCISAO", r, pl::VarArrayOf({1, 10, 0, 5, 7, 10, 0, "I1"}));
  // The complement has neither a month amount nor a fine, so its base of 999 must stay out.
  // Contract 20 has only a fine, and that is enough.
  Inserir("RESCISAO", r, pl::VarArrayOf({1, 10, 1, 5, 7, 0, 0, "I1"}));  // nothing paid
  Inserir("RESCISAO", r, pl::VarArrayOf({1, 20, 0, 5, 8, 0, 5, "L"}));
  const char* re = "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO";
  Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 10, 0, 1, 100}));
  Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 10, 0, 3, 7}));  // structure not taken
  Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 10, 1, 1, 999}));
  Inserir("RESCISAOEVENTO", re, pl::VarArrayOf({1, 20, 0, 2, 200}));
  // Notice bases: of the competence (period 7) and of the grouping period (period 8).
  const char* ce = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, VALOREVENTO";
  Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 10, 7, 4, 40, 0}));
  Inserir("CALCULOEVENTO", ce, pl::VarArrayOf({1, 20, 8, 4, 60, 0}));
  {
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 3, 1), 1, 660);
    s.AbrirCursores(id);
    EXPECT_EQ(Listar(s.Cursor("cRescisao4"), {"CODIGOFUNCCONTR", "CODIGOESTRUT", "BASEEVENTO"}), "10/98.01.01/100,00");
    EXPECT_EQ(Listar(s.Cursor("cAvisoIndenizado"), {"CODIGOFUNCCONTR", "CODIGOESTRUT", "BASEEVENTO"}),
              "10/98.01.11/40,00");
  }
  {
    // With a grouping period the notice bases are those of the grouping period only.
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 3, 1), 1, 660);
    s.AbrirCursores(id, 50);
    // The grouping period adds contract 20 to the terminations without dropping contract 10,
    // whereas the notice cursor switches over to the grouping period and loses contract 10.
    EXPECT_EQ(Listar(s.Cursor("cRescisao4"), {"CODIGOFUNCCONTR", "CODIGOESTRUT", "BASEEVENTO"}),
              "10/98.01.01/100,00 20/98.01.04/200,00");
    EXPECT_EQ(Listar(s.Cursor("cAvisoIndenizado"), {"CODIGOFUNCCONTR", "CODIGOESTRUT", "BASEEVENTO"}),
              "20/98.01.11/60,00");
  }
  {
    // Other codes: the notice bases of the run's dates.
    TSefipPreparo s;
    s.Definir(EncodeDate(2024, 3, 1));
    s.AbrirCursores(id);
    EXPECT_EQ(Listar(s.Cursor("cAvisoIndenizado"), {"CODIGOFUNCCONTR", "CODIGOESTRUT", "BASEEVENTO"}),
              "10/98.01.11/40,00");
  }
}

}  // namespace teste_sefip
