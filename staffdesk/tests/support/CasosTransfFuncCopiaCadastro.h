/*
 * Plants rows for a contract of company 1 through plain SQL, runs the transfer screen on them and
 * reads the tables back to see what reached contract 11 of company 2 and what stayed behind. The
 * free functions supply the rows, a text snapshot of both companies and a trigger that makes the
 * database refuse a write. The fixture methods combine them: they fill the panel, load it,
 * transfer, then count. The screen under test is kept in dm_, so the methods that loop over cases
 * call Fechar at the end of each round. The closing macro turns the methods into tests of a given
 * fixture.
 */
#pragma once
// The copy of contract 4's registration data into contract 11 of company 2
// (fixture of CasosTransferencia with the histories of
// CasosTransferenciaExecucao): teacher rows, other entities, leave history
// order, SEFIP and other-employment rows, dependants' rows, the FGTS
// balance, additionals, positions, functions, working hours, stabilities
// and exams; the failures at the acquisition periods and at the record of
// the transfer out; the CPF change's director numbering and the change that
// transfers no contract.
#include <cstdint>
#include <span>
#include <tuple>

#include "platform/brand/SaldoFGTS.h"
#include "staffdesk/tests/support/CasosMudancaCPF.h"

namespace teste {

// Contract 4's rows in the tables the copy carries, and the company rows
// they refer to.
inline void CadastrosContrato4() {
  // Tests that call this function do not call HistoricosContrato4 themselves; the two that need
  // nothing but the histories call that one directly and skip the rows below.
  HistoricosContrato4();
  Sql("INSERT INTO ALTERACAOSEFIP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAALTER, CODIGOALTERSEFIP, CONTEUDOANTERIOR) "
      "VALUES (1, 4, DATE '2025-01-10', 5, 'Nome anterior')");
  Sql("INSERT INTO BASEOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, INSSBASEMENSAL) VALUES "
      "(1, 4, DATE '2025-01-01', 1000)");
  Sql("INSERT INTO DEPENDEDUC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, COMPET, FREQUENCIA) VALUES "
      "(1, 4, 1, DATE '2025-03-01', '1')");
  Sql("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL) VALUES "
      "(1, 4, 2, DATE '2024-02-01')");
  Sql("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB, JAEXPOSTO) VALUES "
      "(1, 4, DATE '2024-02-01', 20, 'S')");
  Sql("INSERT INTO FUNCANOTACAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAANOT, CODIGOANOT, OBSERV) VALUES "
      "(1, 4, DATE '2024-05-01', 3, 'Elogio')");
  Sql("INSERT INTO FUNCANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, INICIOANUIDADE, PERCANUIDADE) VALUES "
      "(1, 4, DATE '2024-02-01', 1)");
  Sql("INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESTABIL) VALUES "
      "(1, 4, DATE '2025-01-01', 2)");
  Sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, AUTORIZOU) VALUES "
      "(1, 4, 1, DATE '2024-01-20', 1)");
  // This update and the two after it need contract 4's rows to be there already. An UPDATE that
  // finds no row raises no error, so a missing history would only show later, as a wrong count in
  // the destination.
  Sql("UPDATE FUNCCARGO SET CODIGOFUNCAO = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  Sql("UPDATE FUNCSINDICATO SET SINDICALIZADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  // Fills the three columns in each schedule row the contract has. The registration test then
  // looks for them in two destination rows, the copied one and the one opened on the transfer
  // date.
  Sql("UPDATE FUNCESCALA SET DESCRTIPOJORNADA = 'Segunda a sexta', OBSERVACAO = 'Meio período', TEMPOPARCIAL = 2 "
      "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  // Schedule 2 is the one the registration test asks for on the panel, while the contract's own is
  // schedule 1, so the two can be told apart in the destination.
  Sql("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL) VALUES (2, 'Noturna', 13200)");
  // Positions 7 (the contract's) and 8, function 3 (the destination has it already).
  for (int cargo : {7, 8})
    Sql("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS) VALUES (1, :C, DATE "
        "'2020-01-01', 1)",
        pl::Variant(cargo));
  Sql("INSERT INTO FUNCAOEMPRESA (CODIGOEMPRESA, CODIGOFUNCAO, DATAINICIAL, STATUS) VALUES (1, 3, DATE '2020-01-01', 1)");
  // The same function code exists in both companies with different values: start 2020 and status 1
  // in company 1, start 2023 and status 2 here. A copy that overwrote this row would turn its
  // status into 1 and fail the test.
  Sql("INSERT INTO FUNCAOEMPRESA (CODIGOEMPRESA, CODIGOFUNCAO, DATAINICIAL, STATUS) VALUES (2, 3, DATE '2023-01-01', 2)");
  // Working hours: 1 in the contract's schedule, 2 in none.
  Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (1, 'Comercial')");
  Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (2, 'Noite')");
  Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2025-01-06', 1)");
  // Hours 2 hang on schedule 2 alone. A row for them in company 2 would show that hours were taken
  // from a schedule other than the contract's own.
  Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (2, DATE '2025-01-06', 2)");
  // Not a teacher: the class-type rows stay behind.
  Sql("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL) VALUES "
      "(1, 4, 1, DATE '2024-02-01')");
  // The month's calculation of the origin.
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT) VALUES (900, DATE '2000-01-01', "
      "'FGTS', '98.01.04.01')");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT) VALUES (901, DATE '2000-01-01', "
      "'Base FGTS', '98.01.01')");
  // This 240 is the part of the FGTS balance that comes from the month's calculation and not from
  // a deposit row, so FGTSContrato4 reaches its totals only when this function has run too.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, 4, 1, 900, 240)");
  // The base must stay out of the balance: if its 3000 were added to the deposit, the result would
  // be 4550 instead of 1550.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, 4, 1, 901, 3000)");
}

// The FGTS of contract 4: deposits before the option date (999), inside it
// (1000 + 10 interest, 500) and after the transfer month (77); a withdrawal
// of 200. With July's 240 the balance is 1550 (2549 counted from admission).
inline void FGTSContrato4() {
  // With the option date on 2024-06-01 the first deposit below, dated 2024-05-31, falls one day
  // outside the counted span, which tests the lower limit at its edge.
  Sql("UPDATE FUNCCONTRATO SET DATAOPCAOFGTS = DATE '2024-06-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  // Each entry is date, deposit and interest. From the option date to the end of July 2025 the sum
  // is 1000 + 10 + 500 - 200 withdrawn + 240 of the month = 1550. Counted from admission the 999
  // comes in as well, giving 2549. The 77 lies a month past the end and enters neither sum.
  const std::vector<std::tuple<const char*, double, double>> saldos = {
      {"2024-05-31", 999, 0}, {"2024-12-31", 1000, 10}, {"2025-06-30", 500, 0}, {"2025-08-31", 77, 0}};
  // The date is joined into the statement as a DATE literal, whereas the amounts travel as
  // parameters and must stand in the order :V, :J.
  for (const auto& [data, valor, jam] : saldos)
    Sql(std::string("INSERT INTO FGTSFUNCSALDO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASALDO, VALORFGTS, VALORJAM) "
                    "VALUES (1, 4, DATE '") +
            data + "', :V, :J)",
        pl::VarArrayOf({valor, jam}));
  // Dated inside the counted span, so it lowers both totals by 200.
  Sql("INSERT INTO FGTSFUNCSAQUE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASAQUE, VALOR) VALUES (1, 4, DATE "
      "'2025-03-10', 200)");
}

// Retrato with the tables of these steps and the month's results.
inline std::string RetratoCadastros() {
  // Two snapshots are compared as whole strings, so the tables and companies must be visited in a
  // fixed order. The part added here holds a row count per table and company, such as
  // ";FUNCESTABIL1=1;FUNCESTABIL2=0", which reveals rows added or removed but not values changed
  // in place.
  std::string r = Retrato();
  for (const char* tabela : {"ALTERACAOSEFIP", "BASEOUTROCONTR", "DEPENDEDUC", "DEPENDPERIR", "FUNCADICIONAL",
                             "FUNCANOTACAO", "FUNCANUIDADE", "FUNCESTABIL", "FUNCEXAMEMED", "CARGOEMPRESA",
                             "FUNCAOEMPRESA", "HORARIOEMPRESA", "FGTSFUNCSALDO", "FGTSFUNCSAQUE", "OUTRAEMPEMP",
                             "CALCULOEVENTO", "RECIBOFERIAS"})
    for (int e : {1, 2})
      r += std::string(";") + tabela + std::to_string(e) + "=" +
           std::to_string(Contar(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CODIGOEMPRESA = :E",
                                 pl::Variant(e)));
  // Closing an acquisition period is an update and leaves the row count alone, so the latest end
  // date is recorded as well to expose a period that was altered.
  r += ";PERIODOAQUIS=" + pl::ExecutarSQL("SELECT MAX(DATAFINAL) FROM PERIODOAQUIS")->Fields(0)->AsString();
  return r;
}

// A statement on the table refused by the database from now on (dropped by
// Aceitar).
inline void Recusar(pl::TTipoCon tipo, const std::string& tabela, const std::string& operacao) {
  // The two databases need different statements for the same effect. Both raise the same text,
  // "recusa de teste", which the failure test searches for. The object names are fixed, so a
  // second refusal can be set up only after Aceitar has removed the first.
  if (tipo == pl::TTipoCon::PostgreSQL) {
    // PostgreSQL triggers call a function, which has to exist before the trigger that names it.
    // The $$ quoting lets the body contain the quoted message.
    Sql("CREATE FUNCTION F_TESTE_RECUSA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusa de teste'; END $$ "
        "LANGUAGE plpgsql");
    // Fires once for each row, so a statement that touches no row is not refused; a test of an
    // UPDATE must therefore make sure there is a row to update.
    Sql("CREATE TRIGGER T_TESTE_RECUSA BEFORE " + operacao + " ON " + tabela +
        " FOR EACH ROW EXECUTE FUNCTION F_TESTE_RECUSA()");
  } else {
    // The exception is a database object of its own and must be created before the trigger that
    // raises it.
    Sql("CREATE EXCEPTION E_TESTE_RECUSA 'recusa de teste'");
    Sql("CREATE TRIGGER T_TESTE_RECUSA FOR " + tabela + " BEFORE " + operacao +
        " AS BEGIN EXCEPTION E_TESTE_RECUSA; END");
  }
}
inline void Aceitar(pl::TTipoCon tipo, const std::string& tabela) {
  if (tipo == pl::TTipoCon::PostgreSQL) {
    // The trigger goes before the function, because PostgreSQL will not drop a function that a
    // trigger still depends on. Here the table has to be named; in the other branch the trigger's
    // name is enough.
    Sql("DROP TRIGGER T_TESTE_RECUSA ON " + tabela);
    Sql("DROP FUNCTION F_TESTE_RECUSA()");
  } else {
    // Same order as above: first the trigger, then the exception it uses.
    Sql("DROP TRIGGER T_TESTE_RECUSA");
    Sql("DROP EXCEPTION E_TESTE_RECUSA");
  }
}

// The codes of the company's other entities, "code:kind" in order.
inline std::string OutrasEmpresas(int empresa) {
  // A separator is put only between entries, so two rows give "10:1;12:1" and a company without
  // entities gives an empty string.
  std::string r;
  // Sorting by the code makes the text independent of the order in which the transfer inserted the
  // rows, so it can be compared with a literal.
  auto ds = pl::ExecutarSQL("SELECT CODIGOOUTEMP, TIPOOUTEMP FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E ORDER BY 1",
                            pl::Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next())
    r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString();
  return r;
}

// A transfer screen that transfers nothing (ExecutarGeracao 0), with the
// items the CPF change fills.
class TnTransfSemTransferencia : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override {
    // Static because the returned span only points at the array; a local one would be gone when
    // the caller reads it.
    static const pl::ParamItemDef itens[] = {
        {.Alias = "pCodigoEmpresaOrigem"}, {.Alias = "CodigoFuncContrOrig"},  {.Alias = "pTransferencia"},
        {.Alias = "pTransferenciaEmpresa"}, {.Alias = "pCodigoEmpresaDestino"}, {.Alias = "CodigoFuncContrDest"},
        {.Alias = "pMatriculaeSocialDest"}, {.Alias = "pCodigoCausa"},          {.Alias = "pTransfEvFixVar"},
        {.Alias = "pTransfPlanoSaude"},     {.Alias = "pTransfVale"},           {.Alias = "DataTransfDest"},
        {.Alias = "pDataPgto"},             {.Alias = "CodigoEstabDest"},       {.Alias = "ClassifOrganDest"},
        {.Alias = "CodigoMotivoDest"},      {.Alias = "pCodigoSit"},            {.Alias = "TipoAdm"},
        {.Alias = "IndicatAdm"},            {.Alias = "DataHoraCadastDest"},    {.Alias = "pCPFSubstituto"},
        {.Alias = "pCodigoMotivoDem"},      {.Alias = "pCodigoSindicato"},      {.Alias = "pCodigoEscala"},
        {.Alias = "LivroRegDest"},          {.Alias = "FolhaLivroRegDest"},     {.Alias = "FichaRegDest"},
        {.Alias = "pNomeSubstituto"},       {.Alias = "pDataNascSubstituto"},   {.Alias = "pRAZAOSOCIALSucessor"},
        {.Alias = "pTpInscSuc"},            {.Alias = "pCNPJSucessor"},         {.Alias = "ExecutarGeracao"},
    };
    return itens;
  }
  // Reports through the item alone that no transfer was made and writes to no table, so a database
  // change seen after the run cannot come from here.
  void Executar() override { Item("ExecutarGeracao").SetValue("0"); }
};

// Keeps each case in a protected method instead of a TEST_F, so that a derived fixture per
// database runs the same code through the macro at the end. The cases use contract 4 as origin,
// except the teacher case, which uses 7, and expect the new contract to be number 11 of company 2.
class CasosTransfCopiaCadastro : public CasosTransferencia {
 protected:
  // The panel of the transfer of `contrato` loaded, the run's calculation a
  // runner that does nothing.
  Tela& Preparar(const char* contrato = "4") {
    // The contract is set between Valida and Carregar because loading works from the panel's
    // items. A test that has to change other items as well, such as the union or the schedule,
    // repeats these steps itself instead of calling this method.
    Tela& t = Valida();
    t.Item("CodigoFuncContrOrig").SetValue(contrato);
    Carregar(t);
    RunnerVazio();
    return t;
  }
  // Destroys the current screen and clears the pointer, so that nothing later can reach the
  // destroyed object through dm_.
  void Fechar() {
    pl::DestruirDMDefinitivo(dm_);
    dm_ = nullptr;
  }
  static int Destino(const std::string& tabela, const std::string& condicao = "") {
    // The condition is appended as plain text after AND, which binds tighter than OR, so a
    // condition containing OR needs its own parentheses.
    return Contar("SELECT COUNT(*) FROM " + tabela + " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11" +
                  (condicao.empty() ? "" : " AND " + condicao));
  }

  void RegistrationRowsReachTheDestinationContract() {
    CadastrosContrato4();
    Tela& t = Valida();
    // Both items are set before the panel is loaded. They make the destination open a union row
    // and a schedule row on the transfer date, 2025-07-16, beside the copied ones, hence the
    // counts of 2 further down.
    t.Item("pCodigoSindicato").SetValue("6");
    t.Item("pCodigoEscala").SetValue("2");
    Carregar(t);
    RunnerVazio();
    // ASSERT ends the method here when the transfer reports an error; the counts below would only
    // add failures without telling more.
    ASSERT_EQ(Transferir(t), "");
    for (const char* tabela : {"ALTERACAOSEFIP", "BASEOUTROCONTR", "DEPENDEDUC", "DEPENDPERIR", "FUNCADICIONAL",
                               "FUNCANOTACAO", "FUNCANUIDADE", "FUNCESTABIL", "FUNCEXAMEMED"}) {
      // One row on each side proves a copy: a move would leave 0 in the origin, and a repeated
      // copy would give 2 in the destination.
      EXPECT_EQ(Destino(tabela), 1) << tabela;
      EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + tabela +
                       " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"),
                1)
          << tabela << " na origem";
    }
    EXPECT_EQ(Destino("ALTERACAOSEFIP", "CONTEUDOANTERIOR = 'Nome anterior' AND CODIGOALTERSEFIP = 5"), 1);
    EXPECT_EQ(Destino("DEPENDEDUC", "CODIGODEPEND = 1 AND FREQUENCIA = '1'"), 1);
    EXPECT_EQ(Destino("FUNCADICIONAL", "PERCINSALUB = 20 AND JAEXPOSTO = 'S'"), 1);
    EXPECT_EQ(Destino("FUNCEXAMEMED", "AUTORIZOU = 1"), 1);
    // Not a teacher: no class-type rows.
    EXPECT_EQ(Destino("FUNCCONTRATOPROF"), 0);
    // Membership in both union rows; the schedule's eSocial columns in both schedule rows.
    EXPECT_EQ(Destino("FUNCSINDICATO", "SINDICALIZADO = '1'"), 2);
    EXPECT_EQ(Destino("FUNCSINDICATO", "CODIGOSIND = 6 AND DATAINICIAL = DATE '2025-07-16'"), 1);
    EXPECT_EQ(Destino("FUNCESCALA", "DESCRTIPOJORNADA = 'Segunda a sexta' AND OBSERVACAO = 'Meio período' AND "
                                    "TEMPOPARCIAL = 2"),
              2);
    EXPECT_EQ(Destino("FUNCESCALA", "CODIGOESCALA = 2 AND DATAINICIAL = DATE '2025-07-16'"), 1);
    // Function 3 comes from the update in CadastrosContrato4, so this checks that the position row
    // carries its function along.
    EXPECT_EQ(Destino("FUNCCARGO", "CODIGOCARGO = 7 AND CODIGOFUNCAO = 3"), 1);
    // The company rows: the contract's position with the origin's start, the
    // function the destination had kept as it was, the schedule's hours only.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CARGOEMPRESA WHERE CODIGOEMPRESA = 2"), 1);
    // Company 1 has positions 7 and 8 and only the contract's 7 may cross over, with its start of
    // 2020-01-01 and not the transfer date.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CARGOEMPRESA WHERE CODIGOEMPRESA = 2 AND CODIGOCARGO = 7 AND DATAINICIAL "
                     "= DATE '2020-01-01' AND STATUS = 1"),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCAOEMPRESA WHERE CODIGOEMPRESA = 2"), 1);
    // Status 2 is the destination's own value; the origin's row has 1.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCAOEMPRESA WHERE CODIGOEMPRESA = 2 AND STATUS = 2"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM HORARIOEMPRESA WHERE CODIGOEMPRESA = 2"), 1);
    // Only hours 1 are expected, although schedule 2, requested on the panel, has hours 2: the
    // hours follow the schedule the contract had in the origin.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM HORARIOEMPRESA WHERE CODIGOEMPRESA = 2 AND CODIGOHORARIO = 1"), 1);
  }

  void TeacherRowsOnlyForATeacher() {
    Sql("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA, CODIGOTIPOAULA) VALUES "
        "(1, 'Aula regular', 1, 1)");
    Sql("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
        "QTDEHORADIURNA) VALUES (1, 7, 1, DATE '2024-02-01', 20)");
    Sql("INSERT INTO FUNCESCALAPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, 7, DATE '2024-02-01')");
    Sql("INSERT INTO FUNCESCALAPROFDET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOPROFTIPOAULA, DIASEMANA, "
        "QTDEHORADIURNA, CODIGOHORARIO) VALUES (1, 7, DATE '2024-02-01', 1, 2, 4, 2)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (2, 'Manhã')");
    Tela& t = Preparar("7");
    // Checked before the transfer, so that a contract not recognised as a teacher's stops here and
    // does not look like a fault of the copy. Contract 4 is the opposite case: it has a
    // FUNCCONTRATOPROF row that must stay behind.
    ASSERT_TRUE(t.FFuncEhProfessor);
    ASSERT_EQ(Transferir(t), "");
    EXPECT_EQ(Destino("FUNCCONTRATOPROF", "CODIGOPROFTIPOAULA = 1 AND QTDEHORADIURNA = 20"), 1);
    EXPECT_EQ(Destino("FUNCESCALAPROF"), 1);
    EXPECT_EQ(Destino("FUNCESCALAPROFDET", "DIASEMANA = 2 AND CODIGOHORARIO = 2"), 1);
    // The class type keeps its code: one row serves both companies.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROFTIPOAULA"), 1);
    // The class schedule's hours join the destination company.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM HORARIOEMPRESA WHERE CODIGOEMPRESA = 2 AND CODIGOHORARIO = 2"), 1);
  }

  void OtherEntitiesFollowApportionmentAndHealthPlans() {
    HistoricosContrato4();
    // Every column the copy handles has a value here, so the check further down can tell the
    // columns carried over from the two that must arrive empty.
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, CODIGOTABGPS, CODIGOLOCALCTB, "
        "DATAINICIAL, GPSRECEBIMENTOS, DATAINICIOATIV, DATAENCERATIV) VALUES (1, 10, 1, 5, 3, DATE '2024-01-01', "
        "'1', DATE '2023-01-01', DATE '2026-12-31')");
    for (const auto& [codigo, tipo] : std::vector<std::pair<int, int>>{{11, 7}, {12, 1}, {13, 7}})
      Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (1, :C, :T, 1)",
          pl::VarArrayOf({codigo, tipo}));
    // Entity 12 exists on both sides, with TIPOOBRA 1 in the origin and 2 here, which shows
    // whether the copy overwrites a row the destination already has.
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (2, 12, 1, 2)");
    struct Caso {
      const char* nome;
      int rateio;
      bool planoPedido, planoTransferivel;
      const char* esperado;
    };
    // Kind 7 marks the health plan operators. Without apportionment nothing is copied. With it,
    // entity 10 goes over while operators 11 and 13 stay if no plan was requested. A requested
    // plan whose operator is absent from the destination holds back even entity 10; once operator
    // 11 is there, 10 and 13 are added.
    const std::vector<Caso> casos = {
        {"sem rateio no destino", 0, false, false, "12:1"},
        {"sem plano pedido: operadoras ficam", 1, false, false, "10:1;12:1"},
        {"plano pedido sem operadora no destino", 1, true, false, "12:1"},
        {"plano transferível: todas", 1, true, true, "10:1;11:7;12:1;13:7"},
    };
    for (const Caso& c : casos) {
      // Nothing here commits, and the cases count on starting from the same rows: the second
      // leaves "10:1;12:1" in company 2, yet the third expects "12:1".
      pl::TTransacao tr;
      Sql("UPDATE CFGEMPRESAMOX SET UTILRATEIO = :R WHERE CODIGOEMPRESA = 2", pl::Variant(c.rateio));
      if (c.planoTransferivel) {
        // The destination gets operator 11 and contract 4 a plan with it; the case needs both
        // rows.
        Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (2, 11, 7)");
        Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL) VALUES "
            "(1, 4, 11, DATE '2025-01-01')");
      }
      Tela& t = Valida();
      t.Item("pTransfPlanoSaude").SetValue(c.planoPedido ? "1" : "0");
      Carregar(t);
      RunnerVazio();
      ASSERT_EQ(Transferir(t), "") << c.nome;
      EXPECT_EQ(OutrasEmpresas(2), c.esperado) << c.nome;
      // The destination's own entity is kept; the copied one has no GPS table nor accounting location.
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 2 AND CODIGOOUTEMP = 12 AND "
                       "TIPOOBRA = 2"),
                1)
          << c.nome;
      // Entity 10 arrives in the second and fourth cases only; in the others there is no copied
      // row to inspect.
      if (std::string(c.esperado).find("10:1") != std::string::npos) {
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 2 AND CODIGOOUTEMP = 10 AND "
                         "CODIGOTABGPS IS NULL AND CODIGOLOCALCTB IS NULL AND DATAINICIAL = DATE '2024-01-01' AND "
                         "GPSRECEBIMENTOS = '1' AND DATAINICIOATIV = DATE '2023-01-01' AND DATAENCERATIV = DATE "
                         "'2026-12-31'"),
                  1)
            << c.nome; }
      // The origin keeps its four entities in each case, whatever was copied.
      EXPECT_EQ(OutrasEmpresas(1), "10:1;11:7;12:1;13:7") << c.nome;
      Fechar();
    }
  }

  void FGTSBalanceMovesFromTheOriginToTheDestination() {
    CadastrosContrato4();
    FGTSContrato4();
    // The balance at the end of the transfer month, from the option date or, without one, from admission.
    const pl::TDateTime fim = pl::EncodeDate(2025, 7, 31);
    // The arguments after the contract are the admission date, the option date and the end of the
    // period. An option date of 0 means none, and counting then starts at admission.
    EXPECT_DOUBLE_EQ(pl::CalcularSaldoFGTSFunc(1, 4, pl::EncodeDate(2024, 2, 1), pl::EncodeDate(2024, 6, 1), fim),
                     1550);
    EXPECT_DOUBLE_EQ(pl::CalcularSaldoFGTSFunc(1, 4, pl::EncodeDate(2024, 2, 1), 0, fim), 2549);
    EXPECT_DOUBLE_EQ(pl::CalcularSaldoFGTSFunc(1, 5, pl::EncodeDate(2024, 2, 1), 0, fim), 0) << "sem FGTS";
    Tela& t = Preparar();
    ASSERT_EQ(Transferir(t), "");
    // The query filters by company alone, so a balance written to some other contract of company 2
    // would raise the count; Destino then confirms that the single row belongs to contract 11.
    auto s = pl::ExecutarSQL("SELECT DATASALDO, VALORFGTS, VALORJAM FROM FGTSFUNCSALDO WHERE CODIGOEMPRESA = 2");
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_EQ(pl::DateOf(s->Fields(0)->AsDateTime()), pl::EncodeDate(2025, 7, 16));
    EXPECT_DOUBLE_EQ(s->Fields(1)->AsFloat(), 1550);
    // The 10 of interest is already inside the 1550, so the new row must not carry it a second
    // time.
    EXPECT_DOUBLE_EQ(s->Fields(2)->AsFloat(), 0);
    EXPECT_EQ(Destino("FGTSFUNCSALDO"), 1);
    // The origin is closed by a withdrawal of the full balance the day before the destination's
    // opening row. 1550 - 1550 gives the 0 checked below, while the old deposit rows remain.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FGTSFUNCSAQUE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND "
                     "DATASAQUE = DATE '2025-07-15' AND VALOR = 1550"),
              1);
    // The origin's balance is spent.
    EXPECT_DOUBLE_EQ(pl::CalcularSaldoFGTSFunc(1, 4, pl::EncodeDate(2024, 2, 1), pl::EncodeDate(2024, 6, 1), fim), 0);
  }

  void LeaveInclusionsLeaveTheHistoryOrder() {
    HistoricosContrato4();
    // History 1: inclusion of a destination-contract leave of situation 2;
    // 2: a change of it; 3: an inclusion of another contract.
    const std::vector<std::tuple<int, int, int>> hs = {{1, 11, 1}, {2, 11, 2}, {3, 10, 1}};
    for (const auto& [seq, contrato, operacao] : hs) {
      Sql("INSERT INTO AFASTAMENTOHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, CODIGOSIT, OPERACAO) VALUES "
          "(2, :S, :C, 2, :O)",
          pl::VarArrayOf({seq, contrato, operacao}));
      Sql("INSERT INTO ORDEMHISTORICO (CODIGOEMPRESA, SEQHISTORICO, TABELA) VALUES (2, :S, 'AFASTAMENTO')",
          pl::Variant(seq));
      // Twin rows with the same sequence numbers in company 1 would vanish too if the deletion
      // forgot to filter by company.
      Sql("INSERT INTO ORDEMHISTORICO (CODIGOEMPRESA, SEQHISTORICO, TABELA) VALUES (1, :S, 'AFASTAMENTO')",
          pl::Variant(seq));
    }
    Tela& t = Preparar();
    ASSERT_EQ(Transferir(t), "");
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, SEQHISTORICO FROM ORDEMHISTORICO ORDER BY 1, 2");
    std::string ordem;
    for (ds->First(); !ds->Eof(); ds->Next()) ordem += ds->Fields(0)->AsString() + "." + ds->Fields(1)->AsString() + " ";
    // Each entry is company.sequence followed by a space, the last one included. Only 2.1 is
    // missing.
    EXPECT_EQ(ordem, "1.1 1.2 1.3 2.2 2.3 ");
  }

  void AFailureAtTheLastStepsLeavesBothCompaniesAsBefore() {
    CadastrosContrato4();
    FGTSContrato4();
    // Gives the closing of the periods a row to update; the refusing trigger acts per row and
    // would otherwise have nothing to refuse.
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, "
        "DIASABONO, DATALIMPGTO) VALUES (1, 4, DATE '2025-02-01', DATE '2026-01-31', 1, 0, 0, DATE '2026-12-31')");
    // The acquisition periods are closed with updates; the transfer out is one insert.
    const std::vector<std::pair<const char*, const char*>> casos = {{"PERIODOAQUIS", "UPDATE"},
                                                                    {"TRANSFFUNCSAIDA", "INSERT"}};
    for (const auto& [tabela, operacao] : casos) {
      // No transaction is opened around the round, unlike in the other loops, so the rows can
      // return to their former state only if the transfer undoes its own work.
      Recusar(Tipo(), tabela, operacao);
      // Taken once the trigger is in place and before the screen is loaded, so the comparison
      // covers everything from loading to the failed transfer.
      const std::string antes = RetratoCadastros();
      Tela& t = Preparar();
      const std::string erro = Transferir(t);
      EXPECT_NE(erro.find("recusa de teste"), std::string::npos) << tabela << ": " << erro;
      EXPECT_TRUE(TemMensagem(t, "Transferência cancelada")) << tabela;
      EXPECT_EQ(RetratoCadastros(), antes) << tabela;
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 80"), 0) << tabela;
      Fechar();
      // Needed before the next round: the trigger names are fixed, and a refusal left on the first
      // table would stop the second case there.
      Aceitar(Tipo(), tabela);
    }
  }

  // The CPF change's new contract in company 2 for contract 12 of each kind.
  void CPFChangeNumbersADirectorAmongDirectors() {
    PessoaComDoisContratos();
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (3, 'Diretor 8', '8')");
    struct Caso {
      const char* nome;
      int categoria, tipo;
      bool contrato8;
      int esperado;
    };
    // The employee gets 13, the number after contract 12, although contract 950 exists in that
    // case: director numbers do not push the employees' sequence. The last director gets 951, one
    // above 950, so a contract of type '8' counts there.
    const std::vector<Caso> casos = {
        {"empregado", 101, 1, true, 13},
        {"diretor 721 entre os tipos '4'", 721, 2, false, 902},
        {"diretor 722 entre os tipos '4' e '8'", 722, 2, true, 951},
    };
    for (const Caso& c : casos) {
      pl::TTransacao tr;
      Sql("UPDATE FUNCCONTRATO SET CATEGESOCIAL = :CAT, CODIGOTIPOCONTR = :T WHERE CODIGOEMPRESA = 2 AND "
          "CODIGOFUNCCONTR = 12",
          pl::VarArrayOf({c.categoria, c.tipo}));
      if (c.contrato8) Contrato(2, 950, 3, 722, 1);
      dm_ = pl::CriarDM("TnmoxDPMudancaCPF");
      auto& m = *dynamic_cast<pl::TnDMDovodOroza*>(dm_);
      m.Item("PCODIGOEMPRESA").SetValue("2");
      m.Item("pCodigoFuncContr").SetValue("12");
      m.Item("CPFNOVO").SetValue("111.444.777-35");
      m.Item("DATAVALIDADEINICIO").SetValue("01/07/2025");
      EXPECT_EQ(Erro([&] { m.Executar(); }), "") << c.nome;
      // The number is read from the record of the change, which links contract 12 to the contract
      // created for it.
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCMUDANCACPF WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTRORIGEM = 12 "
                       "AND CODIGOFUNCCONTRDESTINO = :D",
                       pl::Variant(c.esperado)),
                1)
          << c.nome;
      Fechar();
    }
  }
  // No contract transferred: the notice, the CPF as it was, nothing recorded.
  void CPFChangeWithoutTransferKeepsTheCPF() {
    PessoaComDoisContratos();
    const std::uint64_t id = pl::nRegisterClass(pl::TnClassInfo{
        .Nome = "TnmoxDPTransfFunc", .Fabrica = []() -> pl::TPersistentObj* { return new TnTransfSemTransferencia(); }});
    dm_ = pl::CriarDM("TnmoxDPMudancaCPF");
    auto& m = *dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    m.Item("PCODIGOEMPRESA").SetValue("1");
    m.Item("pCodigoFuncContr").SetValue("4");
    m.Item("CPFNOVO").SetValue("111.444.777-35");
    m.Item("DATAVALIDADEINICIO").SetValue("01/07/2025");
    const std::string antes = Retrato();
    const std::string erro = Erro([&] { m.Executar(); });
    // Removed right after the run and before the first check, so that later tests get the usual
    // class again; the id returned by the registration identifies the entry.
    pl::nUnRegisterClass(id);
    EXPECT_EQ(erro, "");
    EXPECT_TRUE(TemMensagem(m.MsgTreeProprio(), 0, "Mudança de CPF não efetuada"));
    EXPECT_FALSE(TemMensagem(m.MsgTreeProprio(), 0, "Mudança de efetuada com sucesso"));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 4 AND CPFFUNC = '52998224725'"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCMUDANCACPF"), 0);
    // 1114447 is the first seven digits of the new CPF; finding it would mean that a document row
    // had been made for a change that did not take place.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCTPS WHERE NUMEROCTPS = '1114447'"), 0);
    EXPECT_EQ(Retrato(), antes);
  }
};

}  // namespace teste

// Takes a concrete fixture derived from CasosTransfCopiaCadastro. Each test only calls the method
// of the same name, so a new case needs both the method and an entry here; without the entry it
// compiles but is not run.
#define CASOS_TRANSF_COPIA_CADASTRO(Fixture)                                                                      \
  TEST_F(Fixture, RegistrationRowsReachTheDestinationContract) { RegistrationRowsReachTheDestinationContract(); } \
  TEST_F(Fixture, TeacherRowsOnlyForATeacher) { TeacherRowsOnlyForATeacher(); }                                   \
  TEST_F(Fixture, OtherEntitiesFollowApportionmentAndHealthPlans) {                                               \
    OtherEntitiesFollowApportionmentAndHealthPlans();                                                             \
  }                                                                                                               \
  TEST_F(Fixture, FGTSBalanceMovesFromTheOriginToTheDestination) {                                                \
    FGTSBalanceMovesFromTheOriginToTheDestination();                                                              \
  }                                                                                                               \
  TEST_F(Fixture, LeaveInclusionsLeaveTheHistoryOrder) { LeaveInclusionsLeaveTheHistoryOrder(); }                 \
  TEST_F(Fixture, AFailureAtTheLastStepsLeavesBothCompaniesAsBefore) {                                            \
    AFailureAtTheLastStepsLeavesBothCompaniesAsBefore();                                                          \
  }                                                                                                               \
  TEST_F(Fixture, CPFChangeNumbersADirectorAmongDirectors) { CPFChangeNumbersADirectorAmongDirectors(); }       \
  TEST_F(Fixture, CPFChangeWithoutTransferKeepsTheCPF) { CPFChangeWithoutTransferKeepsTheCPF(); }
