// History look-ups (start of the entry in force at a date, salary-table
// values) from the database and from catalogue modules, and the validation
// of the dates of a new history entry.
#include "platform/data/DMCatalogo.h"
#include "wagebase/shared-rules/nMoxUtilTabelaSalario.h"
#include "wagebase/shared-rules/nMoxUtilValidarDataHist.h"
#include "wagebase/shared-rules/nPegarDataCargo.h"
#include "wagebase/shared-rules/nPegarDataEscala.h"
#include "wagebase/shared-rules/nPegarDataLocal.h"
#include "wagebase/shared-rules/nPegarDataSalario.h"
#include "wagebase/shared-rules/nTabelaSalPer.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

using pl::EncodeDate;

// A catalogue class registered for one test.
class Registro {
 public:
  // Makes a catalogue class findable by name while this object lives. The look-ups create their
  // catalogue from the name through the factory, so the object must be declared before the first
  // look-up and stay in scope until the last.
  Registro(const char* nome, pl::TnFabricaClasse fabrica) {
    pl::TnClassInfo info;
    info.Nome = nome;
    info.Fabrica = fabrica;
    id_ = pl::nRegisterClass(std::move(info));
  }
  // Unregistering by id lets another test register the same name with a different factory, as the
  // two salary-table tests do with kClasseDCTabelaSalPer.
  ~Registro() { pl::nUnRegisterClass(id_); }

 private:
  std::uint64_t id_;
};

// Offers no rows of its own; the access mode tells the look-up to query the database instead of a
// data set in memory.
struct CatalogoNoBanco : pl::TnDMCatalogo {
  CatalogoNoBanco() { ModoAcesso = pl::kModoAcessoBanco; }
};

// Rows of two employees in memory, dated by `campo`.
template <const char* campo>
struct CatalogoHistorico : pl::TnDMCatalogo {
  // The fields are declared first, then CreateDataSet builds the data set, and only then can
  // records be appended.
  void AbrirDados() override {
    auto& ds = DataSet();
    ds.AddField("CodigoEmpresa", pl::ftInteger);
    ds.AddField("CodigoFuncContr", pl::ftInteger);
    ds.AddField(campo, pl::ftDate);
    ds.CreateDataSet();
    // Five rows for four company/contract pairs, in key order. Contract 1 of company 1 has two
    // entries; the pairs after it have one each, with dates on both sides of the ones asked for. A
    // search that runs past its own contract would therefore return a neighbour's date instead of
    // the expected one.
    for (auto [e, f, a, m, d] : {std::tuple{1, 1, 2023, 1, 1}, {1, 1, 2024, 1, 1}, {1, 2, 2020, 1, 1},
                                 {1, 3, 2025, 1, 1}, {2, 1, 2021, 5, 1}})
      ds.AppendRecord({e, f, pl::Variant::FromDate(EncodeDate(a, m, d))});
  }
};
// Named arrays at namespace scope, because a string literal cannot be a template argument for a
// `const char*` parameter.
constexpr char kDataInicial[] = "DataInicial";
constexpr char kDataTransf[] = "DataTransf";

struct CatalogoTabelaSalPer : pl::TnDMCatalogo {
  // Holds the same three rows that SalarioTabelas stores for structure 1. Both feed
  // ConferirTabelaSalPer, so a value changed in one place must be changed in the other.
  void AbrirDados() override {
    auto& ds = DataSet();
    ds.AddField("CODIGOESTRUTSAL", pl::ftInteger);
    ds.AddField("CODIGOTABSAL", pl::ftString, 20);
    ds.AddField("DATAINICIAL", pl::ftDate);
    ds.AddField("VALORSAL", pl::ftFloat);
    ds.AddField("COMPLSAL", pl::ftFloat);
    ds.AddField("ANTECSAL", pl::ftFloat);
    ds.AddField("CODIGOMOTIVO", pl::ftInteger);
    ds.CreateDataSet();
    ds.AppendRecord({1, "A1", pl::Variant::FromDate(EncodeDate(2023, 1, 1)), 1000.0, 100.0, 40.0, 3});
    ds.AppendRecord({1, "A1", pl::Variant::FromDate(EncodeDate(2024, 1, 1)), 1100.0, 110.0, 44.0, 4});
    ds.AppendRecord({1, "A2", pl::Variant::FromDate(EncodeDate(2024, 6, 1)), 2000.0, 0.0, 0.0, 5});
  }
};

class Historico : public BancoRegras {
 protected:
  // Structure 2 reuses the code "A1" with another account type and the conspicuous salary 9999. If
  // a query ignored the structure or the account type, that value would appear in the results.
  static void SalarioTabelas() {
    Inserir("TABELASALARIAL", "CODIGOESTRUTSAL, CODIGOTABSAL, TIPOCONTA", {1, "A1", 2});
    Inserir("TABELASALARIAL", "CODIGOESTRUTSAL, CODIGOTABSAL, TIPOCONTA", {1, "A2", 2});
    Inserir("TABELASALARIAL", "CODIGOESTRUTSAL, CODIGOTABSAL, TIPOCONTA", {2, "A1", 1});
    const char* cols = "CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, "
                       "CODIGOMOTIVO";
    // The two A1 entries also differ in TIPOSALARIO (1, then 2), which lets SalaryTableAtAdmission
    // see that the type comes from the same entry as the values.
    Inserir("TABELASALPER", cols, {1, "A1", D(2023, 1, 1), 1, 1000.0, 100.0, 40.0, 3});
    Inserir("TABELASALPER", cols, {1, "A1", D(2024, 1, 1), 2, 1100.0, 110.0, 44.0, 4});
    Inserir("TABELASALPER", cols, {1, "A2", D(2024, 6, 1), 1, 2000.0, 0.0, 0.0, 5});
    Inserir("TABELASALPER", cols, {2, "A1", D(2024, 2, 1), 1, 9999.0, 0.0, 0.0, 6});  // account type 1
  }
};

// The date returned is the latest start not after the reference. When all entries start later, the
// first start is returned: reference 31/12/2022 gives 01/01/2023. A contract without entries gives
// 0.
TEST_P(Historico, StartOfTheEntryInForceFromTheDatabase) {
  Registro reg("TnTesteDCNoBanco", [] { return static_cast<pl::TPersistentObj*>(new CatalogoNoBanco); });
  // Salary, shift and job histories get the same two starts, 1 January 2023 and 2024.
  for (int ano : {2023, 2024}) {
    Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
            {1, 1, D(ano, 1, 1), 1, 1, 1000.0});
    Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA", {1, 1, D(ano, 1, 1), 1});
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO", {1, 1, D(ano, 1, 1), 1});
  }
  // the workplace history is dated by the transfer
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", {1, 1, D(2023, 3, 1), 1});
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", {1, 1, D(2024, 3, 1), 2});

  // One object per history table, called below through the common base pointer. The caller sets
  // the same four fields on each of them; the table and the date column come from the derived
  // class.
  TnPegarDataSalario salario;
  TnPegarDataEscala escala;
  TnPegarDataCargo cargo;
  TnPegarDataLocal local;
  struct Caso {
    TnPegarDataIncial* obj;
    int contrato;
    pl::TDateTime ref, esperado;
  } casos[] = {
      {&salario, 1, EncodeDate(2023, 6, 30), EncodeDate(2023, 1, 1)},
      {&salario, 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1)},
      {&salario, 1, EncodeDate(2022, 12, 31), EncodeDate(2023, 1, 1)},
      {&salario, 2, EncodeDate(2024, 1, 1), 0},
      {&escala, 1, EncodeDate(2024, 5, 1), EncodeDate(2024, 1, 1)},
      {&cargo, 1, EncodeDate(2023, 12, 31), EncodeDate(2023, 1, 1)},
      {&local, 1, EncodeDate(2024, 2, 1), EncodeDate(2023, 3, 1)},
      {&local, 1, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 1)},
      {&local, 1, EncodeDate(2023, 1, 1), EncodeDate(2023, 3, 1)},
  };
  // The objects are reused between cases, so all four inputs are set again each time and nothing
  // is left from the previous contract or date.
  for (const auto& c : casos) {
    c.obj->ClassNameDC = "TnTesteDCNoBanco";
    c.obj->CodigoEmpresa = 1;
    c.obj->CodigoFuncContr = c.contrato;
    c.obj->DataInicial = c.ref;
    EXPECT_EQ(c.obj->PegarDataInicial(), c.esperado) << pl::DateToStr(c.ref) << " contrato " << c.contrato;
  }
  // The base class alone returns 0, even for a contract with entries in all four tables, since the
  // history to read comes from the derived class.
  TnPegarDataIncial base;
  base.ClassNameDC = "TnTesteDCNoBanco";
  base.CodigoEmpresa = 1;
  base.CodigoFuncContr = 1;
  EXPECT_EQ(base.PegarDataInicial(), 0);
}

// Same rules as in the database test, now searched in a data set. The neighbour cases matter most:
// contract 2 at 2019 must fall back to its own 2020 entry, not to a date of contract 1, and
// contract 4, which has no rows, must give 0 and not the row of company 2 that follows.
TEST(HistoricoNaMemoria, StartOfTheEntryInForceFromACatalogue) {
  Registro reg("TnTesteDCSalario", [] { return static_cast<pl::TPersistentObj*>(new CatalogoHistorico<kDataInicial>); });
  // These rows carry their date in DataTransf and have no DataInicial field, so the case using
  // this class must name the field in NameFieldData.
  Registro reg2("TnTesteDCLocal", [] { return static_cast<pl::TPersistentObj*>(new CatalogoHistorico<kDataTransf>); });
  struct Caso {
    const char* classe;
    const char* campo;
    int empresa, contrato;
    pl::TDateTime ref, esperado;
  } casos[] = {
      {"TnTesteDCSalario", "", 1, 1, EncodeDate(2023, 6, 30), EncodeDate(2023, 1, 1)},
      {"TnTesteDCSalario", "", 1, 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1)},
      {"TnTesteDCSalario", "", 1, 1, EncodeDate(2022, 12, 31), EncodeDate(2023, 1, 1)},
      {"TnTesteDCSalario", "", 1, 4, EncodeDate(2024, 1, 1), 0},
      // the neighbours' rows are never taken
      {"TnTesteDCSalario", "", 1, 2, EncodeDate(2019, 1, 1), EncodeDate(2020, 1, 1)},
      {"TnTesteDCSalario", "", 1, 3, EncodeDate(2024, 6, 1), EncodeDate(2025, 1, 1)},
      {"TnTesteDCSalario", "", 2, 1, EncodeDate(2030, 1, 1), EncodeDate(2021, 5, 1)},
      {"TnTesteDCLocal", "DataTransf", 1, 1, EncodeDate(2024, 2, 1), EncodeDate(2024, 1, 1)},
  };
  for (const auto& c : casos) {
    // The salary look-up serves even the transfer-dated rows; with a catalogue in memory, class
    // name and field name decide what is read.
    TnPegarDataSalario p;
    p.ClassNameDC = c.classe;
    p.NameFieldData = c.campo;
    p.CodigoEmpresa = c.empresa;
    p.CodigoFuncContr = c.contrato;
    p.DataInicial = c.ref;
    EXPECT_EQ(p.PegarDataInicial(), c.esperado) << c.classe << " " << c.empresa << "/" << c.contrato << " "
                                                << pl::DateToStr(c.ref);
  }
}

// Values of the salary table by structure, table and date, in both ways.
void ConferirTabelaSalPer() {
  // One object serves all cases on purpose. A search that finds nothing returns false and leaves
  // the loaded values alone, so the A3 case expects the 2000 of the A2 case before it. Reordering
  // the cases changes what A3 must expect.
  TnTabelaSalPer t;
  struct Caso {
    const char* tabela;
    pl::TDateTime data;
    bool achou;
    double salario, complemento, antecipacao;
    int motivo;
  } casos[] = {
      {"A1", EncodeDate(2023, 6, 30), true, 1000, 100, 40, 3},
      {"A1", EncodeDate(2024, 2, 1), true, 1100, 110, 44, 4},
      {"A1", EncodeDate(2022, 1, 1), true, 1000, 100, 40, 3},  // the table's first start
      {"A2", EncodeDate(2024, 1, 1), true, 2000, 0, 0, 5},     // not A1's values
      {"A3", EncodeDate(2024, 1, 1), false, 2000, 0, 0, 5},    // previous values kept
  };
  // Structure, table and date must be set before BuscarValoresTabelaSalPer, and the Pegar...
  // methods only return what the last successful search loaded.
  for (const auto& c : casos) {
    t.CodigoEstrutSalarial = 1;
    t.CodigoTabelaSalarial = c.tabela;
    t.DataInicioSalarial = c.data;
    EXPECT_EQ(t.BuscarValoresTabelaSalPer(), c.achou) << c.tabela << " " << pl::DateToStr(c.data);
    EXPECT_DOUBLE_EQ(t.PegarValorSalario(), c.salario) << c.tabela << " " << pl::DateToStr(c.data);
    EXPECT_DOUBLE_EQ(t.PegarComplementoSalario(), c.complemento);
    EXPECT_DOUBLE_EQ(t.PegarAntecSalario(), c.antecipacao);
    EXPECT_EQ(t.PegarCodigoMotivoAlteracao(), c.motivo);
  }
}

// Runs the shared checks on stored rows. On 01/02/2024 the A1 row of structure 2 has just started
// with 9999, yet 1100 is expected, which proves the structure is part of the query.
TEST_P(Historico, SalaryTableValuesFromTheDatabase) {
  SalarioTabelas();
  // TnTabelaSalPer finds its catalogue under this fixed name; the test never passes a class name,
  // so the registration alone decides between database and memory.
  Registro reg(kClasseDCTabelaSalPer, [] { return static_cast<pl::TPersistentObj*>(new CatalogoNoBanco); });
  ConferirTabelaSalPer();
}

// Uses no database fixture: the registered catalogue supplies the rows, and the same expectations
// must hold.
TEST(HistoricoNaMemoria, SalaryTableValuesFromTheCatalogue) {
  Registro reg(kClasseDCTabelaSalPer, [] { return static_cast<pl::TPersistentObj*>(new CatalogoTabelaSalPer); });
  ConferirTabelaSalPer();
}

// Unlike the search above, the values at admission have no fallback to the first entry: A1 at
// 01/05/2022 gives zeros, just like the unknown table ZZ. On 31/12/2023 the 2023 entry still
// applies (1000, type 1), and from 2024 the next one does (1100, type 2).
TEST_P(Historico, SalaryTableAtAdmission) {
  SalarioTabelas();
  struct Caso {
    const char* tabela;
    pl::TDateTime admissao;
    int tipo;
    double salario, complemento, antecipacao;
  } casos[] = {
      {"A1", EncodeDate(2024, 3, 1), 2, 1100, 110, 44},
      {"A1", EncodeDate(2023, 12, 31), 1, 1000, 100, 40},
      {"A1", EncodeDate(2022, 5, 1), 0, 0, 0, 0},
      {"A2", EncodeDate(2024, 6, 1), 1, 2000, 0, 0},
      {"ZZ", EncodeDate(2024, 6, 1), 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    // No structure is given to this class. A1 exists in two structures, and the entry whose table
    // has account type 2 is expected: 1100 for March 2024, not the 9999 that started in February.
    TnUtilTabSalario u;
    u.VlrSalario = 1;  // stale values are replaced
    u.CodigoTabelaSalario = c.tabela;
    u.DataAdmissao = c.admissao;
    u.CarregarInformacoesTabelaSalario();
    EXPECT_EQ(u.TipoSalario, c.tipo) << c.tabela << " " << pl::DateToStr(c.admissao);
    EXPECT_DOUBLE_EQ(u.VlrSalario, c.salario) << c.tabela << " " << pl::DateToStr(c.admissao);
    EXPECT_DOUBLE_EQ(u.ComplSalario, c.complemento);
    EXPECT_DOUBLE_EQ(u.AntecSalario, c.antecipacao);
  }
}

// A 0 as end date means an entry without an end. The limits are inclusive: the day of admission
// and the day of dismissal are both accepted, although the admission text speaks of a later date.
TEST_P(Historico, DatesOfANewHistoryEntry) {
  const char* cols = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM";
  // Each contract isolates one rule: 1 the admission date, 2 the dismissal date, 3 an existing
  // entry without an end, 4 an existing closed entry.
  Inserir("FUNCCONTRATO", cols, {1, 1, 1, 1, D(2024, 2, 1), pl::Variant::Null()});
  Inserir("FUNCCONTRATO", cols, {1, 2, 2, 1, D(2020, 1, 1), D(2024, 6, 30)});
  Inserir("FUNCCONTRATO", cols, {1, 3, 3, 1, D(2020, 1, 1), pl::Variant::Null()});
  Inserir("FUNCCONTRATO", cols, {1, 4, 4, 1, D(2020, 1, 1), pl::Variant::Null()});
  const char* hist = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL";
  // An entry without an end does not count as covering later dates: contract 3 may start another
  // on 01/04/2024. It does block an open entry that starts earlier, and a closed one that reaches
  // its first day, 01/03/2024; one ending on 29/02/2024 passes.
  Inserir("FUNCESTABIL", hist, {1, 3, D(2024, 3, 1), pl::Variant::Null()});
  // A closed entry covers both its ends, so a start on 31/03/2024 overlaps and 01/04/2024 is free.
  // From 01/12/2023, an end on 01/01/2024 touches the first day and overlaps, while no end at all
  // is refused for starting before the last entry.
  Inserir("FUNCESTABIL", hist, {1, 4, D(2024, 1, 1), D(2024, 3, 31)});

  const char* fimMenor = "Data final não pode ser menor que a data inicial!";
  const char* admissao = "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!";
  const char* inicioDem = "Data Inicial não pode ser maior que a data de Demissão";
  const char* fimDem = "Data Final não pode ser maior que a data de Demissão";
  const char* ultimo = "Data Inicial não pode ser menor que Data Inicial do último Lançamento deste Funcionário!";
  const char* sobrepoe = "Já existe lançamento deste funcionário que compreende as datas Inicial e Final!";
  struct Caso {
    int contrato;
    pl::TDateTime inicio, fim;
    const char* msg;
  } casos[] = {
      {1, EncodeDate(2024, 5, 1), EncodeDate(2024, 4, 30), fimMenor},
      {1, EncodeDate(2024, 5, 1), 0, ""},
      {1, EncodeDate(2024, 1, 31), 0, admissao},
      {1, EncodeDate(2024, 2, 1), 0, ""},
      {2, EncodeDate(2024, 7, 1), 0, inicioDem},
      {2, EncodeDate(2024, 6, 1), EncodeDate(2024, 7, 31), fimDem},
      {2, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), ""},
      {3, EncodeDate(2024, 2, 1), 0, ultimo},
      {3, EncodeDate(2024, 3, 1), 0, ""},  // its own start: the entry being stored again
      {3, EncodeDate(2024, 4, 1), 0, ""},
      {3, EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 1), sobrepoe},
      {3, EncodeDate(2024, 1, 1), EncodeDate(2024, 2, 29), ""},
      {4, EncodeDate(2024, 2, 15), 0, sobrepoe},
      {4, EncodeDate(2024, 3, 31), 0, sobrepoe},
      {4, EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 30), ""},
      {4, EncodeDate(2024, 4, 1), 0, ""},
      {4, EncodeDate(2023, 12, 1), EncodeDate(2024, 1, 1), sobrepoe},
      {4, EncodeDate(2023, 12, 1), 0, ultimo},
  };
  // The accessor hands out one shared instance, so the cases run one after another on the same
  // object and none may depend on what an earlier one left there.
  auto& util = nMoxUtilValidarDataHist();
  EXPECT_EQ(&util, &nMoxUtilValidarDataHist());
  for (const auto& c : casos)
    EXPECT_EQ(MensagemDe([&] { util.ValidarData(1, c.contrato, "FUNCESTABIL", c.inicio, c.fim); }), c.msg)
        << c.contrato << " " << pl::DateToStr(c.inicio) << ".." << (c.fim > 0 ? pl::DateToStr(c.fim) : "");
  // the table name is never anything but a name
  EXPECT_THROW(util.ValidarData(1, 3, "FUNCESTABIL; DELETE FROM FUNCCONTRATO", EncodeDate(2024, 4, 1), 0),
               pl::Exception);
  // All four contracts are still there, so the text after the semicolon was never executed.
  EXPECT_EQ(Contar("FUNCCONTRATO"), 4);
}

// The HistoricoNaMemoria tests are plain TESTs and run once, outside this list.
INSTANTIATE_TEST_SUITE_P(Bancos, Historico, ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
