// The SST import of a folder run as the host runs it: files recognised by
// their root line, valid events queued, refusals recorded under the run's
// sequence, odd, hostile and broken files reported by name without
// stopping the run, and every file moved into the chosen folder's
// "Importados"; the message view filtered to the run.
#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Variantes.h"
#include "staffdesk/esocialimport/sst/nMoxDPImportacaoXMLSST.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoSST.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using R = TnMoxDPImportacaoeSocialSSTLerArquivos;
using E = pl::TneSocialEvento;
using V = pl::TneSocialVersaoLeiaute;

// Splits on line feeds and drops them. Empty text gives an empty list, and a final line feed adds
// no empty last line.
std::vector<std::string> Linhas(const std::string& t) {
  std::vector<std::string> r;
  std::string l;
  std::istringstream s(t);
  while (std::getline(s, l)) r.push_back(l);
  return r;
}

// Adding to 10000 keeps the suffix at five digits, so Id(3) ends in 10003 and all Ids have the
// same length for n from 0 to 89999.
std::string Id(int n) { return "ID11234567800000020240603100000" + std::to_string(10000 + n); }

// Needs no database, so it is a plain TEST and runs once, working directly on lines of text.
TEST(ImportacaoSSTReconhecimento, EventoELeiautePelaLinhaRaiz) {
  auto xml = [](const char* evento, int codigo) {
    TnXmlSST x;
    x.Evento = evento;
    x.Codigo = codigo;
    return x.Texto();
  };
  const std::string multilinha = "<?xml version=\"1.0\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
                                 "evtMonit/v_S_01_02_00\">\n<evtMonit Id=\"A\">\n</evtMonit>\n</eSocial>";
  struct {
    std::string texto;
    E evento;
    V leiaute;
    // Separates two kinds of failure that both leave event and layout at their zero values. True
    // with zero values means a root was read but its event or version is not imported, as with
    // evtAdmissao; false means no usable root, which includes an eSocial element without a
    // namespace.
    bool raiz;
  } casos[] = {
      {multilinha, E::neS2220, V::nvlS01_02, true},
      {xml("evtCAT", 12), E::neS2210, V::nvlS01_03, true},  // declaration and root on one line
      {xml("evtExpRisco", 7), E::neS2240, V::nvlS01_00NT, true},  // S-1.0 goes to the Bind as 8
      {xml("evtToxic", 11), E::neS2221, V::nvlS01_02, true},
      {xml("evtCAT", 9), E::neS2210, V::nvlS01_01, true},
      {EnvelopeSST(xml("evtMonit", 12)), E::neS2220, V::nvlS01_03, true},
      {EnvelopeSST(xml("evtToxic", 12), true), E::neS2221, V::nvlS01_03, true},
      {"<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v02_05_00\"><evtMonit/></eSocial>", E{}, V{},
       true},
      {"<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\"></eSocial>", E{}, V{}, true},
      {"<eSocial><evtMonit/></eSocial>", E{}, V{}, false},
      {"", E{}, V{}, false},
  };
  for (const auto& c : casos) {
    const R::TnReconhecimento r = R::Reconhecer(Linhas(c.texto));
    // The message shows only the first 120 characters, enough to tell the cases apart without
    // printing whole envelopes.
    EXPECT_EQ(r.Evento, c.evento) << c.texto.substr(0, 120);
    EXPECT_EQ(r.Leiaute, c.leiaute) << c.texto.substr(0, 120);
    EXPECT_EQ(r.TemRaiz, c.raiz) << c.texto.substr(0, 120);
  }
}

TEST(ImportacaoSSTReconhecimento, AreaDeTrabalhoSSTListaAImportacaoESeusRelatorios) {
  pl::TnMenu menu;
  ASSERT_TRUE(pl::MontarMenuAreaTrabalho("TnMoxDPAreaTrabalhoLaudoMedicoSST", menu));
  for (const char* classe :
       {"TnMoxDPImportacaoXMLSST", "TnMoxDPRelatorioImportacaoSSTXML", "TnMoxDPRelatorioImportacaoSSTTransacao"}) {
    // A menu entry refers to its screen by class name, so both halves are checked: the class is
    // registered and the name occurs in the menu's text.
    EXPECT_TRUE(pl::ClasseRegistrada(classe)) << classe;
    EXPECT_NE(pl::MenuAreaParaTexto(menu, 0).find(classe), std::string::npos) << classe;
  }
}

class ImportacaoSSTPasta : public FixtureImportacaoSST {
 protected:
  void SetUp() override {
    FixtureImportacaoSST::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the code
    // below would still run for a skipped test.
    if (IsSkipped()) return;
    dir_ = pasta_ / "sst";
    fs::create_directories(dir_);
  }
  // The default employer is the one the import accepts. Passing "99999999" gives an otherwise
  // equal event that is refused for want of a company.
  std::string Xml(const char* evento, int codigo, int id, const std::string& inscricao = "12345678") {
    TnXmlSST x;
    x.Evento = evento;
    x.Codigo = codigo;
    x.Id = Id(id);
    x.Inscricao = inscricao;
    return x.Texto();
  }
  // Runs the screen by name with its parameter values, without a form object. The notices come
  // back in the result's Arvore, which the tests search as text.
  pl::TnResultadoExecucao Rodar() {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPImportacaoXMLSST";
    p.Valores = {{"pDiretorio", dir_.string()}};
    return pl::ExecutarTela(p);
  }
  fs::path dir_;
};

TEST_P(ImportacaoSSTPasta, PastaImportadaComCadaArquivoEmImportados) {
  const std::string ns12 = "http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_02_00";
  TnXmlSST assinado;
  assinado.Evento = "evtCAT";
  assinado.Codigo = 12;
  assinado.Id = Id(3);
  assinado.Assinado = true;
  std::string latin1 = Xml("evtMonit", 11, 6);
  // Replaces the eight characters of "Dr Paulo" with a name holding the single byte E3. In UTF-8
  // that byte must be followed by continuation bytes, and the letter o is not one, so the file is
  // invalid. The o also ends the hex escape, which a letter from a to f would extend.
  latin1.replace(latin1.find("Dr Paulo"), 8, "Dr Jo\xe3o");
  // Fifteen files: the first twelve are listed and moved, while the last three must be left alone,
  // being already in an "importados" folder or not XML. The count in the closing message depends
  // on this.
  const std::pair<std::string, std::string> arquivos[] = {
      {"a.xml", Xml("evtMonit", 11, 1)},
      {"sub/c.xml", Xml("evtExpRisco", 8, 2)},
      {"env.xml", EnvelopeSST(assinado.Texto())},
      {"completo.xml", EnvelopeSST(Xml("evtToxic", 11, 4), true)},
      {"recusado.xml", Xml("evtMonit", 12, 5, "99999999")},
      {"latin1.xml", latin1},
      {"vazio.xml", ""},
      {"v2.xml", "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v02_05_00\"><evtMonit/></eSocial>"},
      {"raiz.xml", "<eSocial><evtMonit/></eSocial>"},
      {"quebrado.xml", "<?xml version=\"1.0\"?>\n<eSocial xmlns=\"" + ns12 + "\">\n<evtMonit Id=\"X\">\n<ideEvento>\n"},
      {"doctype.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE eSocial [<!ENTITY x \"" + std::string(64, 'y') +
                          "\">]>\n<eSocial xmlns=\"" + ns12 + "\"><evtMonit Id=\"" + Id(7) + "\">&x;</evtMonit></eSocial>"},
      {"tox11.xml", Xml("evtToxic", 9, 8)},
      {"importados/velho.xml", Xml("evtMonit", 11, 9)},
      {"b.zip", "PK"},
      {"readme.txt", "leia"},
  };
  for (const auto& [nome, texto] : arquivos) GravarArq(dir_ / nome, texto);
  // Schema check of the samples by event and layout. It shows that recusado.xml, which differs
  // from a valid event only in Id and employer, is refused for its employer and not for its form.
  for (int codigo : {11, 8, 12}) {
    const char* ev = codigo == 8 ? "evtExpRisco" : "evtMonit";
    EXPECT_EQ(ErrosXSDSST(Xml(ev, codigo, 1), codigo), "");
  }
  EXPECT_EQ(ErrosXSDSST(assinado.Texto(), 12), "");

  auto r = Rodar();
  // The run has to end as completed although several files in the folder cannot be read.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  // Queued: the plain, subfolder, enveloped and complete-envelope events.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE STATUS = 1 AND IMPORTACAOSST = 1"), 4) << arvore;
  for (int id : {1, 2, 3, 4})
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE IDEVENTO = '" + Id(id) + "'"), 1) << id;
  EXPECT_EQ(Texto("SELECT EVENTO FROM ESOCIALTRANSACAO WHERE IDEVENTO = '" + Id(2) + "'"), "S-2240");
  // Refused: one message row of the run's sequence.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPORTACAOSSTMENSAGENS WHERE SEQ = 1 AND NOMEARQ = 'recusado.xml'"), 1);
  // The total is also one: broken, empty and unsupported files are reported in the notices but
  // write no message row.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPORTACAOSSTMENSAGENS"), 1);
  // Every odd file named in a notice; the run went on after each.
  const std::pair<const char*, const char*> avisos[] = {
      {"vazio.xml", "o arquivo está vazio"},
      {"v2.xml", "não é um evento S-2210, S-2220, S-2221 ou S-2240"},
      {"raiz.xml", "não foi possível ler o elemento eSocial"},
      {"quebrado.xml", "linha"},
      {"doctype.xml", "DOCTYPE"},
      {"latin1.xml", "UTF-8"},
      {"tox11.xml", "Evento: S-2221 pois o leiaute do eSocial utilizado no arquivo não é compatível"},
      {"a.xml", "importado com sucesso"},
  };
  for (const auto& [nome, texto] : avisos) {
    const auto p = arvore.find(nome);
    ASSERT_NE(p, std::string::npos) << nome << "\n" << arvore;
    // The search starts up to 200 bytes before the file name, since the text may come ahead of it:
    // a name at 350 is searched from 150, one at 120 from 0. Without the comparison, the unsigned
    // subtraction would wrap around to a huge position.
    EXPECT_NE(arvore.find(texto, p > 200 ? p - 200 : 0), std::string::npos) << nome << "\n" << arvore;
  }
  EXPECT_EQ(arvore.find(std::string(64, 'y')), std::string::npos);  // the entity never expanded
  // Every listed file moved into the chosen folder's "Importados".
  for (const char* nome : {"a.xml", "c.xml", "env.xml", "completo.xml", "recusado.xml", "latin1.xml", "vazio.xml",
                           "v2.xml", "raiz.xml", "quebrado.xml", "doctype.xml", "tox11.xml"}) {
    // c.xml came from "sub" but is expected directly under "Importados", so the move does not
    // rebuild subfolders.
    EXPECT_TRUE(fs::exists(dir_ / "Importados" / nome)) << nome;
    EXPECT_FALSE(fs::exists(dir_ / nome)) << nome;
  }
  // The loop above looked for c.xml in the chosen folder, where it never was, so its real source
  // is checked here.
  EXPECT_FALSE(fs::exists(dir_ / "sub" / "c.xml"));
  EXPECT_FALSE(fs::exists(dir_ / "sub" / "Importados"));
  EXPECT_TRUE(fs::exists(dir_ / "b.zip"));
  EXPECT_TRUE(fs::exists(dir_ / "readme.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "importados" / "velho.xml"));  // not listed again
  // The run ends saying how many files it read, from where and to where.
  EXPECT_NE(arvore.find("12 arquivos XML lidos da pasta " + dir_.string() + " e movidos para \"" +
                        (dir_ / "Importados").string() + "\"."),
            std::string::npos)
      << arvore;

  // A second run finds nothing new, and says so.
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("A pasta " + dir_.string() + " não tem arquivo XML a importar"),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 4);
}

TEST_P(ImportacaoSSTPasta, VisualizacaoMostraSoAsMensagensDaExecucao) {
  // An older refusal under sequence 4 serves two checks: the next run must take 5, and the view
  // must not show this row.
  pl::ExecutarSQLDireto("INSERT INTO IMPORTACAOSSTMENSAGENS (SEQ, IDEVENTO, NOMEARQ, MENSAGEM) VALUES (4, 'IDX', "
                        "'antigo.xml', 'Recusa antiga')");
  GravarArq(dir_ / "recusado.xml", Xml("evtMonit", 12, 5, "99999999"));
  GravarArq(dir_ / "ok.xml", Xml("evtMonit", 12, 6));
  // Created directly, not through Rodar, because the test needs the screen object after the run to
  // read its sequence and message view.
  auto* tela = dynamic_cast<TnMoxDPImportacaoXMLSST*>(pl::CriarDM("TnMoxDPImportacaoXMLSST", nullptr, "TesteSST"));
  ASSERT_NE(tela, nullptr);
  struct Fim {
    // Destroys the named instance on every way out, including the early return of a failed ASSERT.
    // It is declared after the null check, so it exists only once there is a screen to destroy.
    ~Fim() { pl::DestruirDM("TnMoxDPImportacaoXMLSST", "TesteSST"); }
  } fim;
  EXPECT_NE(tela->GetForm().Botao("Visualizar"), nullptr);
  EXPECT_EQ(tela->GetForm().Botao("Visualizar")->Hint, "Visualizar Mensagens");
  ASSERT_NE(tela->GetForm().Label("lblAtencao"), nullptr);
  EXPECT_EQ(tela->GetForm().Label("lblAtencao")->Caption.rfind("ATENÇÃO! \r\nEsta rotina SOMENTE", 0), 0u);
  tela->Item("pDiretorio").SetAsString(dir_.string());
  tela->Executar();
  EXPECT_EQ(tela->Sequencia(), 5);
  // Fetches the data set anew at each call, so it shows the state after the latest run or click.
  // It must not be called before Mensagens() is known to be non-null, which is checked just below.
  auto linhas = [&] {
    std::vector<std::string> r;
    pl::TnClientDataSet& ds = tela->Mensagens()->nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("NOMEARQ")->AsString());
    return r;
  };
  ASSERT_NE(tela->Mensagens(), nullptr);
  // Neither antigo.xml, from sequence 4, nor ok.xml, which was imported, may appear.
  EXPECT_EQ(linhas(), std::vector<std::string>{"recusado.xml"});
  tela->GetForm().ClicarBotao("Visualizar");  // again: the same list
  EXPECT_EQ(linhas(), std::vector<std::string>{"recusado.xml"});
  // A run whose files were all imported shows an empty list.
  GravarArq(dir_ / "ok2.xml", Xml("evtMonit", 12, 7));
  // The first run moved its files away, so only ok2.xml is read now. Had recusado.xml stayed
  // behind, it would be refused again and the list would not be empty.
  tela->Executar();
  EXPECT_EQ(tela->Sequencia(), 6);
  EXPECT_TRUE(linhas().empty());
}

// Only the folder tests need a database; the recognition tests above are not parameterised and
// take no part in this.
INSTANTIATE_TEST_SUITE_P(Firebird, ImportacaoSSTPasta, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportacaoSSTPasta, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
