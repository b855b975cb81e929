// Data rows of the transactions written when staged events are persisted.
#include <functional>

#include "platform/core/DateUtils.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Checks the four dataset maps that write the data row of a transaction: what Salvar stores, what
// Executar refuses and what Editar raises. Each row is keyed by company and transaction code, and
// fresh codes come from the database sequence so that cases do not collide.
class MapasTransacaoPersistencia : public FixtureImportacaoeSocial {
 protected:
  std::int64_t Codigo() { return pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO"); }
  // The cast settles on long long, since std::int64_t is plain long on some platforms.
  pl::Variant Cod(std::int64_t c) { return pl::Variant(static_cast<long long>(c)); }
};

TEST_P(MapasTransacaoPersistencia, CadaMapaGravaSuaLinhaComDataSemHora) {
  // The time of day is there to be lost: the date columns checked at the end must hold June 3 with
  // no fraction.
  const pl::TDateTime dia = pl::EncodeDateTime(2024, 6, 3, 17, 45, 10);
  struct Caso {
    const char* nome;
    // Receives the transaction code and returns what Salvar returns, the number of rows written.
    std::function<std::int64_t(std::int64_t)> salvar;
    const char* sql;  // columns beyond the key, read back as text and joined by '|'
    const char* esperado;
  };
  const Caso casos[] = {
      {"S2210", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2210().Salvar(1, c, 5, 2, dia, 77, 3); },
       "SELECT CODIGOFUNCCONTR, SEQ, NUMEROACIDENTE, TIPOCAT FROM ESOCIALDADOSS2210", "5|2|77|3"},
      {"S2299", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2299().Salvar(1, c, 6, 1, 2); },
       "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO FROM ESOCIALDADOSS2299", "6|1|2"},
      {"S1200",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS1200().Salvar(1, c, dia, "12345678909", 2, "C-7"); },
       "SELECT CPFFUNC, INDAPURACAO, CONTRATOEMPREGADO FROM ESOCIALDADOSS1200", "12345678909|2|C-7"},
      {"S1299", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS1299().Salvar(1, c, dia, 1, "S", "N", ""); },
       "SELECT INDEXCAPURS1250, TRANSDCTFWEB, INDAPURACAO FROM ESOCIALDADOSS1299", "S|N|1"},
  };
  for (const Caso& c : casos) {
    const std::int64_t cod = Codigo();
    EXPECT_EQ(c.salvar(cod), 1) << c.nome;
    auto ds = pl::ExecutarSQL(std::string(c.sql) + " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :C", Cod(cod));
    // Stops the test here, because reading fields of an empty result would hide the real failure.
    ASSERT_FALSE(ds->Eof()) << c.nome;
    std::string lido;
    // Puts a bar before each value but the first, so 5, 2, 77 and 3 become 5|2|77|3 and one
    // comparison covers the whole row.
    for (int i = 0; i < ds->FieldCount(); ++i) lido += (i ? "|" : "") + ds->Fields(i)->AsString();
    EXPECT_EQ(lido, c.esperado) << c.nome;
  }
  // No WHERE is needed, as each of these tables received a single row from the loop above.
  for (const char* sql : {"SELECT DATACAT FROM ESOCIALDADOSS2210", "SELECT COMPET FROM ESOCIALDADOSS1200",
                          "SELECT COMPET FROM ESOCIALDADOSS1299"})
    EXPECT_DOUBLE_EQ(pl::ExecutarSQL(sql)->Fields(0)->AsDateTime(), pl::EncodeDate(2024, 6, 3)) << sql;
  // An empty text is a value, not a null.
  auto ds = pl::ExecutarSQL("SELECT PROCESSOUTRANSDCTFWEB FROM ESOCIALDADOSS1299");
  EXPECT_FALSE(ds->Fields(0)->IsNull());
}

TEST_P(MapasTransacaoPersistencia, DoisSalvarNumMapaGravamDuasLinhasSemHerancaDeValores) {
  // One map is used for both rows, since the risk under test is a parameter keeping its value from
  // the previous call.
  TnMoxSqleSocialTransacaoS2299 m;
  const std::int64_t a = Codigo(), b = Codigo();
  EXPECT_EQ(m.Salvar(1, a, 10, 0, 1), 1);
  // Each value differs from the first call (10, 0, 1), so a leftover would show in the row read
  // back.
  EXPECT_EQ(m.Salvar(1, b, 11, 1, 2), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2299"), 2);
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO FROM ESOCIALDADOSS2299 WHERE "
                            "CODIGOESOCIALTRANSACAO = :C",
                            Cod(b));
  ASSERT_FALSE(ds->Eof());
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 11);
  EXPECT_EQ(ds->Fields(1)->AsInteger(), 1);
  EXPECT_EQ(ds->Fields(2)->AsInteger(), 2);
  // The same key again: the database's error reaches the caller.
  EXPECT_THROW(m.Salvar(1, b, 11, 1, 2), std::exception);
}

TEST_P(MapasTransacaoPersistencia, NulosListadosNaOrdemDasColunasENadaGravado) {
  TnMoxSqleSocialTransacaoS1299 m;
  try {
    // Executar hands the parameters to a callback, which lets the test leave some of them unset;
    // Salvar asks for them as arguments.
    m.Executar([](TnMoxParESocialTransacaoS1299& p) {
      p.PCODIGOEMPRESA->SetAsLargeInt(1);
      p.PCODIGOESOCIALTRANSACAO->SetAsLargeInt(5);
      p.PINDEXCAPURS1250->SetAsString("S");
      p.PPROCESSOUTRANSDCTFWEB->SetAsString("");
      // PCOMPET, PTRANSDCTFWEB and PINDAPURACAO left null
    });
    // Reached when nothing was thrown; without it the test would pass although the check never
    // fired.
    FAIL() << "devia levantar";
  } catch (const pl::Exception& e) {
    // Each missing name follows a carriage return, in the order of the columns and not of
    // assignment. PINDEXCAPURS1250 and PPROCESSOUTRANSDCTFWEB were assigned, so they are not
    // listed.
    EXPECT_STREQ(e.what(), "Estes parâmetros não podem ser nulos. [\rPCOMPET\rPTRANSDCTFWEB\rPINDAPURACAO]");
  }
  TnMoxSqleSocialTransacaoS2210 cat;
  try {
    cat.Executar([](TnMoxParESocialTransacaoS2210& p) {
      p.PCODIGOEMPRESA->SetAsInteger(1);
      p.PCODIGOESOCIALTRANSACAO->SetAsLargeInt(6);
      p.PCODIGOFUNCCONTR->SetAsInteger(1);
      p.PDATACAT->SetAsDate(pl::EncodeDate(2024, 1, 1));
      p.PNUMEROACIDENTE->SetAsInteger(1);
    });
    FAIL() << "devia levantar";
  } catch (const pl::Exception& e) {
    // The check gathers the missing names before it raises: PSEQ and PTIPOCAT come in one message,
    // although PNUMEROACIDENTE, which was set, lies between them.
    EXPECT_STREQ(e.what(), "Estes parâmetros não podem ser nulos. [\rPSEQ\rPTIPOCAT]");
  }
  // The null check comes before the insert, so neither refused call leaves a row.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS1299"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2210"), 0);
}

TEST_P(MapasTransacaoPersistencia, EditarLevantaNosQuatroMapas) {
  const std::function<void()> editar[] = {
      [] { TnMoxSqleSocialTransacaoS2210().Editar(1); }, [] { TnMoxSqleSocialTransacaoS2299().Editar(1); },
      [] { TnMoxSqleSocialTransacaoS1200().Editar(1); }, [] { TnMoxSqleSocialTransacaoS1299().Editar(1); }};
  for (const auto& f : editar) {
    try {
      f();
      // ADD_FAILURE records the problem and lets the loop go on, so one wrong map does not hide
      // the others.
      ADD_FAILURE() << "devia levantar";
    } catch (const pl::Exception& e) {
      // Editing needs a field numbered by the map itself. These maps take their code from the
      // caller and define none, so Editar must raise instead of updating something.
      EXPECT_STREQ(e.what(), "O método ConfigurarCampoAutoNumeracao não foi implementado");
    }
  }
  TnMoxSqleSocialTransacaoS1200 m;
  // The statement is the same text on both databases, and this check runs under each connection.
  EXPECT_EQ(m.SQL(), m.GetSQLPostgre());
  // The text is compared whole, spacing included. Each parameter is the column name with a P in
  // front, in column order.
  EXPECT_EQ(m.SQL(),
            "INSERT INTO ESOCIALDADOSS1200 ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , COMPET , CPFFUNC , INDAPURACAO , "
            "CONTRATOEMPREGADO ) VALUES (  :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCOMPET, :PCPFFUNC, "
            ":PINDAPURACAO, :PCONTRATOEMPREGADO);");
}

INSTANTIATE_TEST_SUITE_P(Firebird, MapasTransacaoPersistencia, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, MapasTransacaoPersistencia, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
