// The layout-driven data import over a destination that fails at one line:
// the database's disk full (as Firebird and as PostgreSQL report it) stops
// the import there in one sentence, nothing stored; a line the destination
// refuses is listed and the other lines are still checked; a stop asked for
// while a line is stored is heard at the next line, which is never stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/ImportarDados.h"
#include "platform/ui/TipoMensagem.h"

using namespace pl;

namespace {

// The two disk cases throw a database error, the refused line throws a plain Exception, and the
// interruption throws nothing at that point.
enum class TnFalhaTeste { DiscoFirebird, DiscoPostgreSQL, LinhaRecusada, Interrupcao };
// The case is global because the importer creates the destination from the class name in the
// layout, so the test holds no object to configure.
TnFalhaTeste g_falha = TnFalhaTeste::LinhaRecusada;
std::vector<int> g_recebidas;  // the IDs the destination was given

// Stores rows of TITD; the row of ID 3 fails as the case says.
class TnTstDMDestinoFalha : public TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "TITD"; }
  bool Gravar(const std::vector<std::pair<std::string, Variant>>& valores, const std::vector<std::string>& indice,
              bool podeAlterar) override {
    // Relies on the layout declaring ID first, which makes it the first pair; changing the field
    // order there would break this.
    const int id = valores.front().second.AsInteger();
    g_recebidas.push_back(id);
    if (id == 3) switch (g_falha) {
        case TnFalhaTeste::DiscoFirebird:
          // Both disk errors carry the kind neDesconhecido, so the importer has to tell them by
          // the rest: this one by its text or number, the PostgreSQL one by its text or its state
          // "53100".
          throw EDatabaseError(
              "O disco do banco de dados está cheio: não há espaço livre para gravar.\nI/O error during \"write\" "
              "operation for file \"/x/banco.fdb\"\n-Error while trying to write to file\n-No space left on "
              "device",
              neDesconhecido, 335544344);
        case TnFalhaTeste::DiscoPostgreSQL:
          throw EDatabaseError("could not extend file \"base/16384/16385\": wrote only 4096 of 8192 bytes",
                               neDesconhecido, 0, "53100");
        case TnFalhaTeste::LinhaRecusada: throw Exception("valor fora do cadastro");
        // The break leaves only the switch, so row 3 still goes on to the inherited Gravar below.
        case TnFalhaTeste::Interrupcao: SolicitarInterrupcao(); break;
      }
    return TnDMDestinoImportacao::Gravar(valores, indice, podeAlterar);
  }
};
// The layout written in SetUp names this class in DMClassName, so the two names must stay the
// same.
PL_REGISTER_CLASS(TnTstDMDestinoFalha);

class ImportarDadosFalhas : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stop request is shared by the whole process: one left over would end the next import
    // early, so it is cleared before and after each test and before each case.
    LimparInterrupcao();
    banco_ = TBancoTeste::Novo(TTipoCon::FireBird);
    banco_->Abrir();
    ExecutarSQLDireto("CREATE TABLE TITD (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER)");
    // mkdtemp replaces the XXXXXX inside the buffer it is given, so the path is copied to pasta_
    // only after the call.
    std::string molde = (std::filesystem::temp_directory_path() / "folha-importar-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    // Column 1 goes to ID and column 2 to V. The stream is a temporary, so the file is closed at
    // the end of the statement, before the import reads it.
    std::ofstream(pasta_ / "leiaute.nli")
        << "object TnItemImportacao\r\n  DMClassName = 'TnTstDMDestinoFalha'\r\n  EhVariavel = True\r\n"
           "  Separador = ';'\r\n  Indice = 'ID'\r\n"
           "  object TnCursorLayoutField\r\n    FieldName = 'ID'\r\n    Coluna = 1\r\n    Tipo = itCampo\r\n  end\r\n"
           "  object TnCursorLayoutField\r\n    FieldName = 'V'\r\n    Coluna = 2\r\n    Tipo = itCampo\r\n  end\r\n"
           "end\r\n";
    std::ofstream(pasta_ / "dados.csv") << "ID;V\n1;10\n2;20\n3;30\n4;40\n5;50\n";
  }
  void TearDown() override {
    LimparInterrupcao();
    // The connection is closed before the test database object is released.
    FecharConexao();
    banco_.reset();
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  std::unique_ptr<TBancoTeste> banco_;
  std::filesystem::path pasta_;
};

}  // namespace

TEST_F(ImportarDadosFalhas, ADatabaseFailureStopsAtItsLineAndALineRefusalDoesNot) {
  const std::string disco =
      "O disco do banco de dados ficou cheio durante a importação de dados.csv (na linha 4): a importação parou "
      "e nada foi gravado. Libere espaço no disco do banco de dados e importe o arquivo de novo.";
  struct Caso {
    const char* nome;
    TnFalhaTeste falha;
    std::string erro;              // what the import raises ("" none)
    std::vector<int> recebidas;   // the lines given to the destination
    int recusas;                  // lines listed as refused
  } casos[] = {
      {"disco cheio, Firebird", TnFalhaTeste::DiscoFirebird, disco, {1, 2, 3}, 0},
      {"disco cheio, PostgreSQL", TnFalhaTeste::DiscoPostgreSQL, disco, {1, 2, 3}, 0},
      {"linha recusada", TnFalhaTeste::LinhaRecusada, "", {1, 2, 3, 4, 5}, 1},
      {"interrupção", TnFalhaTeste::Interrupcao, "Operação interrompida.", {1, 2, 3}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    LimparInterrupcao();
    g_falha = c.falha;
    g_recebidas.clear();
    // Each case creates its own data module and destroys it by the same class and instance name,
    // so no messages or state pass to the next case.
    TnComponent* dm = CriarDM("TnDMDovodOrozaImportarDados", nullptr, "TesteImportar");
    auto* imp = dynamic_cast<TnDMDovodOrozaImportarDados*>(dm);
    ASSERT_NE(imp, nullptr);
    imp->SetExecucaoAutomatica(true);
    // All or nothing: one refused line is enough to keep the accepted ones out of the table.
    imp->SetTudoOuNada(true);
    imp->SetNomeArquivoAvisos("dados.csv");
    // The layout and data paths are given before the form is created and the import runs.
    imp->SetControlValues("pLeiaute", (pasta_ / "leiaute.nli").string());
    imp->SetControlValues("pArquivo", (pasta_ / "dados.csv").string());
    imp->CriarForm();
    std::string erro;
    try {
      imp->Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    int recusas = 0;
    // The messages are counted before DestruirDM, since the list is reached through the module
    // being destroyed.
    for (const TnLinhaListaMensagem& l : imp->GetnFraListaMensagem()->Itens) recusas += l.Tipo == ntMsgErro;
    DestruirDM("TnDMDovodOrozaImportarDados", "TesteImportar");
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(g_recebidas, c.recebidas);
    EXPECT_EQ(recusas, c.recusas);
    // Zero rows in every case: with the refused line, IDs 1, 2, 4 and 5 were accepted and still do
    // not remain, and with the interruption neither do 1, 2 and 3.
    EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM TITD")->Fields(0)->AsInteger(), 0);
  }
}
