// The eSocial transaction dataset maps and their reservation list.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Despite the name, values come out in the order they went in. The list tells apart two states
// that both have nothing to give: never filled, where even asking raises, and used up, where
// PodeAvancar answers false and only Pop raises.
TEST(MapaTransacaoPilha, EntregaNaOrdemELevantaNoFim) {
  TnZephPilha<std::int64_t> p;
  // The inner catch checks the text and throws again, so the outer macro can check the type and
  // also fails when nothing is thrown.
  EXPECT_THROW(
      {
        try {
          p.PodeAvancar();
        } catch (const pl::Exception& e) {
          EXPECT_STREQ(e.what(), "Lista não preenchida: A pilha TnZephPilha não foi inicializada.");
          throw;
        }
      },
      pl::Exception);
  p.Preencher({5, 7, 9});
  EXPECT_EQ(p.Pop(), 5);
  EXPECT_EQ(p.Pop(), 7);
  EXPECT_EQ(p.Pop(), 9);
  // After the last value the question gets a plain false, which lets a caller loop on PodeAvancar
  // without catching anything.
  EXPECT_FALSE(p.PodeAvancar());
  try {
    p.Pop();
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "A lista está vazia: Já percorreu toda a pilha TnZephPilha<T>");
  }
  p.Preencher({});
  EXPECT_THROW(p.PodeAvancar(), pl::Exception);  // filled with nothing: not filled
}

// Covers the map of the transaction header and those of the event data rows, each writing under a
// code taken from the database sequence. The tests read the rows back with SQL to see which table
// was chosen, which values are fixed and how dates are cut.
class MapasTransacaoeSocial : public FixtureImportacaoeSocial {
 protected:
  std::int64_t Codigo() { return pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO"); }
};

// A map whose reservation list can be read from outside.
class TMapaS2205Exposto : public TnMoxSqleSocialTransacaoS2205 {
 public:
  using TnMoxSqleSocialTransacaoS2205::ObterProximoCodigo;
};

TEST_P(MapasTransacaoeSocial, TransacaoGravaConstantesDatasEReciboVazio) {
  // The sending and entry times fall on different days and hours, so a column fed from the wrong
  // argument would be noticed.
  const pl::TDateTime envio = pl::EncodeDateTime(2024, 5, 10, 14, 30, 15);
  const pl::TDateTime lcto = pl::EncodeDateTime(2024, 5, 11, 8, 0, 0);
  const std::int64_t cod = Codigo();
  TnMoxSqleSocialTransacao t;
  EXPECT_EQ(t.SQL(), t.GetSQLPostgre());
  EXPECT_NE(t.SQL().find(")\r\nVALUES ("), std::string::npos);
  EXPECT_EQ(t.Salvar(1, cod, "S-2206", "", 7, pl::TneSocialTipoAmbiente::ntaProducaoRestrita, lcto, envio, envio,
                     pl::EncodeDate(2024, 5, 1), 12, ""),
            1);
  auto ds = pl::ExecutarSQL("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :C",
                            pl::Variant(static_cast<long long>(cod)));
  ASSERT_FALSE(ds->Eof());
  // From here to ORIGEMPORTABILIDADE the values are not arguments of Salvar: the map sets them
  // itself, the same for each transaction it writes.
  EXPECT_EQ(ds->FieldByName("ESCRITURACAO")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("OPERACAO")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("STATUS")->AsInteger(), 8);
  EXPECT_EQ(ds->FieldByName("TIPOENVIO")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("ORIGEMDADO")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("ORIGEMPORTABILIDADE")->AsInteger(), 1);
  // The enum value for the restricted production environment is stored as 2.
  EXPECT_EQ(ds->FieldByName("TIPOAMBIENTE")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("VERSAOLEIAUTEESOCIAL")->AsInteger(), 12);
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
  EXPECT_EQ(ds->FieldByName("EVENTO")->AsString(), "S-2206");
  EXPECT_EQ(ds->FieldByName("RECIBO")->AsString(), "");
  // DATA takes the day of the sending, May 10, without its 14:30:15; the entry date would have
  // given May 11. DATAENVIO keeps the time, hence the looser comparison below.
  EXPECT_DOUBLE_EQ(ds->FieldByName("DATA")->AsDateTime(), pl::EncodeDate(2024, 5, 10));
  EXPECT_NEAR(ds->FieldByName("DATAENVIO")->AsDateTime(), envio, 1e-6);
  EXPECT_NEAR(ds->FieldByName("DATAHORALCTO")->AsDateTime(), lcto, 1e-6);
  // The same map again: every value reassigned.
  EXPECT_EQ(t.Salvar(1, Codigo(), "S-2230", "Importação", 7, pl::TneSocialTipoAmbiente::ntaProducao, lcto, envio,
                     envio, envio, 9, "1.2.345"),
            1);
  // The table now holds two rows, so the event picks out the second. Its receipt shows that the
  // reused map took the new value.
  EXPECT_EQ(Texto("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2230'"), "1.2.345");
}

TEST_P(MapasTransacaoeSocial, ParametrosObrigatoriosNulosNumaMensagem) {
  TnMoxSqleSocialTransacao t;
  try {
    // Fills the parameters by hand so that two mandatory ones can stay null. OPERACAO and RECIBO,
    // read in the test above, are not set here either and are not reported, so the list is about
    // mandatory parameters alone.
    t.Executar([](TnMoxParESocialTransacao& p) {
      p.PCODIGOEMPRESA->SetAsLargeInt(1);
      p.PCODIGOESOCIALTRANSACAO->SetAsLargeInt(99);
      p.PESCRITURACAO->SetAsInteger(1);
      p.PDATA->SetAsDate(pl::EncodeDate(2024, 1, 1));
      p.PEVENTO->SetAsString("S-2206");
      p.PTIPOENVIO->SetAsInteger(2);
      p.PCODIGOUSUARIO->SetAsInteger(1);
      p.PSTATUS->SetAsInteger(8);
      p.PORIGEMDADO->SetAsInteger(3);
      p.PVERSAOLEIAUTEESOCIAL->SetAsInteger(12);
      // PDATAENVIO and PTIPOAMBIENTE left null
    });
    FAIL() << "devia levantar";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Estes parâmetros não podem ser nulos. [\rPDATAENVIO\rPTIPOAMBIENTE]");
  }
  // The insert is never attempted once a mandatory parameter is missing.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 0);
}

TEST_P(MapasTransacaoeSocial, MapasDeDadosGravamNasSuasTabelas) {
  pl::ExecutarSQLDireto("INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (1, 'Periódico', "
                        "1)");
  pl::ExecutarSQLDireto("INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (2, 'Toxicológico "
                        "admissional', 10)");
  pl::ExecutarSQLDireto("INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (3, 'Sem tipo', "
                        "NULL)");
  // The exam code is 100 plus the type, so type 11 becomes exam 111 and type 9 exam 109; the cases
  // below use these codes.
  for (int tipo : {11, 12, 13, 9, 5})
    pl::ExecutarSQLDireto("INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, TIPOEXAMEMED) VALUES (:C, :T)",
                          pl::Variant(std::vector<pl::Variant>{100 + tipo, tipo}));
  // Ten in the morning, to show that the data tables drop the time. The S2206Sind case passes dia
  // + 3 as its effect date, so that column must read June 6.
  const pl::TDateTime dia = pl::EncodeDateTime(2024, 6, 3, 10, 0, 0);
  struct Caso {
    const char* nome;
    std::function<std::int64_t(std::int64_t)> salvar;
    const char* tabela;
    const char* coluna;  // a column beyond the key, read back as text
    const char* esperado;
  };
  // The exam map picks its table from the type of the exam given to its constructor, so the
  // constructor and Salvar must receive the same code. Types 10 to 13 go to ESOCIALDADOSS2221.
  // Types 1, 5 and 9 go to ESOCIALDADOSS2220, and so do an exam with no type (3) and one that does
  // not exist (999). S2206 and S2206Sind share one table; the second also fills the union columns.
  const Caso casos[] = {
      {"S2206", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2206().Salvar(1, c, 5, dia); },
       "ESOCIALDADOSS2206", "CODIGOFUNCCONTR", "5"},
      {"S2206Sind",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2206Sind().Salvar(1, c, 5, dia, "S", 44, dia + 3); },
       "ESOCIALDADOSS2206", "CODIGOSIND", "44"},
      {"S2230", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2230().Salvar(1, c, 6, dia, 2, 1); },
       "ESOCIALDADOSS2230", "SEQ", "2"},
      {"S2205", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2205().Salvar(1, c, 7); }, "ESOCIALDADOSS2205",
       "CODIGOFUNCCONTR", "7"},
      {"exame periódico", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(1).Salvar(1, c, 8, 1, dia); },
       "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "1"},
      {"toxicológico 10",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(2).Salvar(1, c, 8, 2, dia); },
       "ESOCIALDADOSS2221", "CODIGOEXAMEMED", "2"},
      {"toxicológico 11",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(111).Salvar(1, c, 8, 111, dia); },
       "ESOCIALDADOSS2221", "CODIGOEXAMEMED", "111"},
      {"toxicológico 12",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(112).Salvar(1, c, 8, 112, dia); },
       "ESOCIALDADOSS2221", "CODIGOEXAMEMED", "112"},
      {"toxicológico 13",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(113).Salvar(1, c, 8, 113, dia); },
       "ESOCIALDADOSS2221", "CODIGOEXAMEMED", "113"},
      {"demissional 9",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(109).Salvar(1, c, 8, 109, dia); },
       "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "109"},
      {"complementar 5",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(105).Salvar(1, c, 8, 105, dia); },
       "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "105"},
      {"tipo nulo", [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(3).Salvar(1, c, 8, 3, dia); },
       "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "3"},
      {"exame inexistente",
       [&](std::int64_t c) { return TnMoxSqleSocialTransacaoS2220eS2221(999).Salvar(1, c, 8, 999, dia); },
       "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "999"},
  };
  for (const Caso& c : casos) {
    // A new code per case, since several cases write to the same table and would otherwise clash
    // on the key.
    const std::int64_t cod = Codigo();
    EXPECT_EQ(c.salvar(cod), 1) << c.nome;
    // The table and column names come from the case list above, so they are joined into the text;
    // the key is still bound as a parameter.
    auto ds = pl::ExecutarSQL(std::string("SELECT ") + c.coluna + " FROM " + c.tabela +
                                  " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :C",
                              pl::Variant(static_cast<long long>(cod)));
    ASSERT_FALSE(ds->Eof()) << c.nome;
    EXPECT_EQ(ds->Fields(0)->AsString(), c.esperado) << c.nome;
  }
  // Dates of the data tables are plain dates.
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT MIN(DATAEFEITO) FROM ESOCIALDADOSS2206")->Fields(0)->AsDateTime(),
                   pl::EncodeDate(2024, 6, 6));
  // Four exams of types 10 to 13 were stored with the time 10:00, and even the smallest value must
  // be exactly June 3.
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT MIN(DATAEXAME) FROM ESOCIALDADOSS2221")->Fields(0)->AsDateTime(),
                   pl::EncodeDate(2024, 6, 3));
}

TEST_P(MapasTransacaoeSocial, EditarSemCampoAutoNumeradoLevantaEFicaEmEdicao) {
  TMapaS2205Exposto m;
  try {
    m.Editar(42);
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "O método ConfigurarCampoAutoNumeracao não foi implementado");
  }
  // Editar switches the map to edit mode and keeps the code before it raises, so the map stays in
  // that state after the exception.
  EXPECT_TRUE(m.Editando());
  EXPECT_EQ(m.CodigoEditando(), 42);
  // Reserved codes are handed out in the order given, one per call.
  m.ReservarCodigos({5, 7, 9});
  EXPECT_EQ(m.ObterProximoCodigo(), 5);
  EXPECT_EQ(m.ObterProximoCodigo(), 7);
  EXPECT_EQ(m.ObterProximoCodigo(), 9);
  // A used-up reservation gives 0 instead of raising, so a caller has to treat 0 as no code left.
  EXPECT_EQ(m.ObterProximoCodigo(), 0);
  // A successful execution leaves edit mode.
  EXPECT_EQ(m.Salvar(1, Codigo(), 3), 1);
  EXPECT_FALSE(m.Editando());
  // With no edit under way the code is -1; the successful Salvar above reset both the mode and the
  // code 42 left by Editar.
  EXPECT_EQ(m.CodigoEditando(), -1);
  // A database error reaches the caller unchanged.
  const std::int64_t cod = Codigo();
  // The first insert with this code has to succeed, so that the failure below can only come from
  // the repeated key.
  EXPECT_EQ(m.Salvar(1, cod, 3), 1);
  EXPECT_THROW(m.Salvar(1, cod, 3), std::exception);
}

// Each database gets its own named suite, so a failure shows at once which one behaves
// differently.
INSTANTIATE_TEST_SUITE_P(Firebird, MapasTransacaoeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, MapasTransacaoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
