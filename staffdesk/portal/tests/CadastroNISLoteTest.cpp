// The NIS batch registration file: the records of a partial and of a
// complete file compared byte for byte with lines built from the record
// table, the writer's checks, and the screen's refusals.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/core/ExternalVars.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/portal/nMoxDPRetornoNIS.h"
#include "staffdesk/portal/nMoxFrmConsultaErroNIS.h"
#include "staffdesk/portal/nmoxOGerarNisLote.h"

namespace {

namespace fs = std::filesystem;
using staffdesk::TmoxOGerarNisLote;

// One record as the layout gives it: positions 1-280.
std::string RegistroNis(int ordem, const std::string& nis, int tipo, int seq, int campo, int sub, int flag,
                        const std::string& conteudo, const std::string& nisAtivo) {
  // The widths add up to 280: 11 + 18 + 11 + 2 + 3 + 4 + 2 + 2 put the content at offset 53, its
  // 180 characters and 32 blanks put the second NIS at 265, and the return code takes the last
  // four, from 276. Retorno() and the checks below cut lines at these offsets. printf widths are
  // minimums, so both NIS arguments must have exactly 11 characters.
  char b[400];
  std::snprintf(b, sizeof b, "%011d%018d%s%02d%03d%04d%02d%02d%-180s%-32s%s%04d", ordem, 1, nis.c_str(), tipo, seq,
                campo, sub, flag, conteudo.c_str(), "", nisAtivo.c_str(), 0);
  return b;
}

// One data item of a record without its running number and NIS, which the tests add when they
// build the line.
struct TItem {
  int tipo, seq, campo, sub;
  const char* conteudo;
};

// The same number as PISFUNC in the seeded worker, without which the expected lines would not
// match.
const char* const kNisFunc = "12012345678";

// The worker of the fixture, item by item, in file order.
const TItem kTrabalhador[] = {
    {2, 0, 902, 0, "I"},           {2, 1, 419, 0, "12345678909"},     {2, 2, 195, 0, "JOAO DA SILVA"},
    {2, 3, 197, 0, "15031990"},    {2, 4, 200, 0, "MARIA DA SILVA"},  {2, 5, 199, 0, "IGNORADO"},
    {2, 6, 390, 0, "3550308"},     {2, 7, 201, 0, "M"},               {2, 8, 206, 0, "01"},
    {2, 9, 8, 0, "07"},            {2, 10, 389, 0, "01"},             {2, 11, 386, 0, "0010"},
    {2, 12, 386, 1, "1"},          {2, 13, 370, 0, "12345678909"},    {2, 14, 372, 0, "123456789"},
    {2, 15, 372, 1, " "},          {2, 16, 372, 2, "SP"},             {2, 17, 372, 3, "20052010"},
    {2, 18, 372, 4, "5"},          {2, 19, 373, 0, "1234567"},        {2, 20, 373, 1, "00123"},
    {2, 21, 373, 2, "SP"},         {2, 22, 373, 3, "10012008"},       {2, 23, 374, 0, "91"},
    {2, 24, 374, 1, "10062005"},   {2, 25, 374, 2, "00ABC123"},       {2, 26, 374, 3, "3550308"},
    {2, 27, 374, 4, "SP"},         {2, 28, 374, 5, "CARTORIO CENTRAL"}, {2, 29, 374, 6, "L12"},
    {2, 30, 374, 7, "34"},         {2, 31, 809, 0, "011"},            {2, 32, 809, 1, "987654321"},
    {2, 33, 809, 2, "1"},          {2, 34, 810, 0, "JOAO@EXEMPLO.COM"}, {2, 35, 911, 0, "01310100"},
    {2, 36, 911, 1, "1"},          {2, 37, 911, 2, "R"},              {2, 38, 911, 3, "AVENIDA PAULISTA"},
    {2, 39, 911, 4, "NUM"},        {2, 40, 911, 5, "1000"},           {2, 41, 911, 6, ""},
    {2, 42, 911, 7, "BELA VISTA"}, {2, 43, 911, 8, "3550308"},        {2, 44, 292, 0, "59"},
    {2, 45, 292, 1, "12345678000195"}, {2, 46, 292, 2, "10012025"},
};

// Binary mode keeps the CR LF pairs that the byte comparison depends on. A file that cannot be
// opened gives an empty string, so a test that goes on to index lines checks for that first.
std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Gives each test a seeded database and a folder of its own. The rows hold the values as a clerk
// would enter them, with accents and punctuation, while the file must carry them stripped: 'João
// da Silva' becomes JOAO DA SILVA and '123.456.789-09' becomes 12345678909. Rodar() runs the batch
// screen with working defaults, and tests change a row or a parameter to reach one particular
// behaviour.
class NISLoteImp : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The name of a parameterised test ends in "/0", so this path has two levels and needs
    // create_directories. Both databases give the same name within one process, which is why the
    // folder is cleared before it is used.
    pasta_ = fs::temp_directory_path() / ("nislote_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    // The outputs of the runs (the return's report) go to the case's folder.
    pastaSaida_ = pl::ConfigSaida().Pasta;
    // The output folder is a setting of the whole process; its former value has just been kept for
    // TearDown() to put back.
    pl::ConfigSaida().Pasta = (pasta_ / "saida").string();
    fs::create_directories(pl::ConfigSaida().Pasta);
    // The contract's admission on 2025-01-10 lies inside the period Rodar() asks for, 01/01 to
    // 31/01/2025, which brings the worker into the file. Accountant 1 serves as the contact person
    // and accountant 2 as the responsible party of the complete file. The dependant Maria supplies
    // the mother's name, and no row names a father, hence IGNORADO in the expected items.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Demonstração')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, "
             "'Empresa Demonstração', 2, '12345678000195')",
             "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 1, 'São Paulo', "
             "'3550308')",
             "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR, SIGLA) VALUES (1, 'Rua', 'R')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CATEGORIA) VALUES (1, 'Empregado', 1)",
             "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (1, 'Contato', 1, "
             "'123.456.789-09')",
             "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (2, 'Escritório Ação', 2, "
             "'98.765.432/0001-10')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SEXO, GRAUINSTR, PISFUNC, RACACOR, "
             "ESTADOCIVIL, NACIONALIDADE, SIGLAESTADONASC, CODIGOMUNICNASC, CPFFUNC, NUMERORG, SIGLAESTADORG, EMISSRG, "
             "CODIGOORGAOEMISSORRG, CEP, CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, BAIRRO, SIGLAESTADO, CODIGOMUNIC, "
             "DDDFONE, NUMEROFONE, ENDERELETR, CERTCIVILTIPO, CERTCIVILEMISSAO, CERTCIVILTERMO, CERTCIVILLIVRO, "
             "CERTCIVILFOLHA, CERTCIVILCARTORIO, CERTCIVILSIGLAESTADO, CERTCIVILMUNIC) VALUES (1, 'João da Silva', "
             "'1990-03-15', '1', '07', '12012345678', 2, '1', 10, 'SP', 1, '123.456.789-09', '12.345.678-9', 'SP', "
             "'2010-05-20', 5, '01310-100', 1, 'Avenida Paulista', '1000', 'Bela Vista', 'SP', 1, '11', '98765-4321', "
             "'joao@exemplo.com', '0', '2005-06-10', 'ABC123', 'L12', 34, 'Cartório Central', 'SP', 1)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 1, 1, '2025-01-10')",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 1, "
             "'2025-01-10', 1)",
             "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
             "SIGLAESTADOCTPS, EXPEDCTPS) VALUES (1, 1, '2008-01-10', '1234567', '00123', 'SP', '2008-01-10')",
             "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) "
             "VALUES (1, 1, 1, 'Maria da Silva', 3, '2')",
         })
      pl::ExecutarSQLDireto(sql);
  }
  void TearDown() override {
    // After a skipped SetUp() neither folder was set; going on would overwrite the output folder
    // with an empty name.
    if (!banco_) return;
    pl::ConfigSaida().Pasta = pastaSaida_;
    pl::FecharConexao();
    // The error code overload keeps a folder that cannot be removed from throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  // A value in extra replaces the default of the same name and is appended when there is none:
  // pCodigoEmp is replaced, pRespArq is added. The defaults leave pRespArq out, which gives the
  // partial file.
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> extra = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPCadastroNISLote";
    p.Valores = {{"pDataRemessa", "31/01/2025"}, {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                 {"pTipoRemessa", "O"},          {"pVersao", "03"},              {"pPessoaContato", "1"},
                 {"pCodigoEmp", "1"},            {"pDiretorio", pasta_.string()}};
    // A name that matched no default is appended after the inner loop, so the screen does not
    // receive the same parameter twice.
    for (auto& e : extra) {
      bool trocado = false;
      for (auto& v : p.Valores)
        if (v.first == e.first) v.second = e.second, trocado = true;
      if (!trocado) p.Valores.push_back(e);
    }
    return pl::ExecutarTela(p);
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  std::string pastaSaida_;
};

// The partial file has no establishment block: 6 opening records, the worker's 47 and 2 closing
// ones make 55. The whole text is compared, so a wrong order, width or line end fails as surely as
// a wrong value.
TEST_P(NISLoteImp, ArquivoParcialByteAByte) {
  const auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << r.Arvore.ParaTexto();
  // The name is made from the parameters: the remittance date 31/01/2025 gives D250131 and version
  // 03 gives S03.
  const fs::path arq = pasta_ / "CADASTRONIS.D250131.S03";
  ASSERT_TRUE(fs::exists(arq)) << r.Arvore.ParaTexto();
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído com sucesso!"), std::string::npos) << r.Arvore.ParaTexto();
  const std::string zeros(11, '0'), noves(11, '9');
  std::string esperado;
  int ordem = 0;
  // The running number goes up before it is used, so the first record is 1, and it continues
  // across all the blocks.
  auto linha = [&](const std::string& nis, int tipo, int seq, int campo, int sub, int flag, const std::string& c,
                   const std::string& ativo) {
    esperado += RegistroNis(++ordem, nis, tipo, seq, campo, sub, flag, c, ativo) + "\r\n";
  };
  // With no responsible party given, the establishment's own CNPJ and name fill the opening
  // records.
  const TItem estab[] = {{0, 0, 900, 0, "C"},        {0, 1, 829, 0, "12345678000195"}, {0, 2, 313, 0, "EMPRESA DEMONSTRACAO"},
                         {0, 3, 413, 0, "O"},        {0, 4, 903, 0, "31012025"},       {0, 5, 913, 0, "0013"}};
  for (const TItem& i : estab) linha(zeros, i.tipo, i.seq, i.campo, i.sub, 0, i.conteudo, zeros);
  for (const TItem& i : kTrabalhador) linha(kNisFunc, i.tipo, i.seq, i.campo, i.sub, 0, i.conteudo, kNisFunc);
  // Closing records carry nines in the first NIS and zeros in the second, where the opening ones
  // have zeros in both.
  linha(noves, 99, 0, 908, 0, 0, "CADASTRONIS.D250131.S03", zeros);
  linha(noves, 99, 1, 912, 0, 0, "000000055", zeros);  // 53 items before it, the name, itself
  const std::string texto = Ler(arq);
  EXPECT_EQ(texto, esperado);
  // The empty complement: 15 blanks at 54-68 of its record.
  std::istringstream in(texto);
  // Without this flag the loop would pass silently if the record were absent.
  bool achou = false;
  // Offset 45 holds the four digits of the field and the two of its sub-sequence, so 091106 is
  // field 0911, item 6. The CR left on the line by getline lies beyond the part examined.
  for (std::string l; std::getline(in, l);)
    if (l.substr(45, 6) == "091106") {
      achou = true;
      EXPECT_EQ(l.substr(53, 15), std::string(15, ' '));
    }
  EXPECT_TRUE(achou);
}

TEST_P(NISLoteImp, ArquivoCompletoBlocosETotais) {
  // A responsible party without inscription: no 0829 record, but counted.
  pl::ExecutarSQLDireto("UPDATE CONTADOR SET INSCRFEDERAL = NULL WHERE CODIGOCONT = 2");
  // The range 1..3 is accepted because a responsible party is given; company 1 is the one that
  // exists, so a single establishment appears in the totals.
  const auto r = Rodar({{"pRespArq", "2"}, {"pCodigoEmp", "1..3"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string texto = Ler(pasta_ / "CADASTRONIS.D250131.S03");
  ASSERT_FALSE(texto.empty()) << r.Arvore.ParaTexto();
  std::vector<std::string> linhas;
  std::istringstream in(texto);
  // getline removes the LF; dropping the last character removes the CR, leaving the 280 that
  // RegistroNis() builds.
  for (std::string l; std::getline(in, l);) linhas.push_back(l.substr(0, l.size() - 1));
  const std::string zeros(11, '0'), noves(11, '9');
  EXPECT_EQ(linhas[0], RegistroNis(1, zeros, 0, 0, 900, 0, 0, "C", zeros));
  EXPECT_EQ(linhas[1], RegistroNis(2, zeros, 0, 2, 313, 0, 0, "ESCRITORIO ACAO", zeros));  // Seq 1 has no record
  // The running number and the sequence part ways here: the fifth record written has sequence 5,
  // because sequence 1 was left out and its number was not reused.
  EXPECT_EQ(linhas[4], RegistroNis(5, zeros, 0, 5, 913, 0, 0, "0003", zeros));
  EXPECT_EQ(linhas[5], RegistroNis(6, zeros, 1, 0, 378, 0, 0, "12345678000195", zeros));
  EXPECT_EQ(linhas[6], RegistroNis(7, zeros, 1, 1, 104, 0, 0, "EMPRESA DEMONSTRACAO", zeros));
  // Five opening lines and two of the establishment precede the worker, so his 47 items take
  // indexes 7 to 53 and the totals begin at 54.
  const std::size_t aposTrab = 7 + std::size(kTrabalhador);
  // Establishment totals: its CNPJ, then 0912 counting 2 + 47 + 1 items and itself.
  EXPECT_EQ(linhas[aposTrab], RegistroNis(static_cast<int>(aposTrab) + 1, noves, 98, 0, 378, 0, 0, "12345678000195", zeros));
  EXPECT_EQ(linhas[aposTrab + 1], RegistroNis(static_cast<int>(aposTrab) + 2, noves, 98, 1, 912, 0, 0, "000000051", zeros));
  // 5 + 2 + 47 + 2 + 3 gives 59 lines. The final total nevertheless reads 60, since the record
  // left out at the start is still counted.
  ASSERT_EQ(linhas.size(), aposTrab + 5);
  EXPECT_EQ(linhas[aposTrab + 3], RegistroNis(static_cast<int>(aposTrab) + 4, noves, 99, 1, 420, 0, 0, "000000001", zeros));
  // 6 responsible + 51 establishment + name + count, then itself.
  EXPECT_EQ(linhas[aposTrab + 4], RegistroNis(static_cast<int>(aposTrab) + 5, noves, 99, 2, 912, 0, 0, "000000060", zeros));
}

// Each case damages one thing in a valid worker and names the message it must cause. The field
// erro separates a warning, after which the generator reports no error, from the findings that do
// count as one.
TEST_P(NISLoteImp, ConferenciasDoGerador) {
  struct Caso {
    const char* nome;
    std::vector<const char*> sql;
    const char* mensagem;
    bool erro;
  };
  // Area code and number are tried one without the other, since either half alone must be refused.
  // The CPF of zeros keeps its punctuation, so it is the digits that have to be judged. The
  // voter's card gets a number while the seeded worker has no zone or section.
  const Caso casos[] = {
      {"cartorio vazio", {"UPDATE FUNCPESSOA SET CERTCIVILCARTORIO = NULL"},
       "Campo Tipo Certidão Civil não preenchido. Mesmo os demais campos da Certidão Civil estando preenchidos, não "
       "serão gerados.",
       false},
      {"so DDD", {"UPDATE FUNCPESSOA SET NUMEROFONE = NULL"}, "Problema com DDD e Telefone", true},
      {"so telefone", {"UPDATE FUNCPESSOA SET DDDFONE = NULL"}, "Problema com DDD e Telefone", true},
      {"passaporte so numero", {"UPDATE FUNCPESSOA SET PASSAPNUMERO = 'AB123'"}, "Problema com Passaporte", true},
      {"sem CPF", {"UPDATE FUNCPESSOA SET CPFFUNC = '000.000.000-00'"}, "Problema com CPF", true},
      {"sem CTPS", {"DELETE FROM FUNCCTPS"}, "Problema com CTPS Nº/Serie/Expedição/UF", true},
      {"titulo sem zona", {"UPDATE FUNCPESSOA SET TITELEIT = '123456789012'"}, "Problema com Título de Eleitor/Zona/Seção",
       true},
  };
  for (const Caso& c : casos) {
    // Restores the worker before each case, so one case's damage does not reach the next. The work
    // card is deleted and inserted again because one case removes the row, and the update below
    // resets the columns the others touch. A new case that alters another column needs that column
    // added to the update.
    pl::ExecutarSQLDireto("DELETE FROM FUNCCTPS");
    pl::ExecutarSQLDireto("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
                          "SIGLAESTADOCTPS, EXPEDCTPS) VALUES (1, 1, '2008-01-10', '1234567', '00123', 'SP', '2008-01-10')");
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET CERTCIVILCARTORIO = 'Cartório Central', NUMEROFONE = '98765-4321', "
                          "DDDFONE = '11', PASSAPNUMERO = NULL, CPFFUNC = '123.456.789-09', TITELEIT = NULL");
    for (const char* s : c.sql) pl::ExecutarSQLDireto(s);
    pl::TnAviso avisos;
    // The generator is driven directly, without the screen, to reach TeveErro() and the list of
    // records, which Rodar() does not return.
    TmoxOGerarNisLote g;
    g.CodigoEmpresas = "1";
    g.CodigoPessoaContador = 1;
    g.DataInicial = pl::EncodeDate(2025, 1, 1);
    g.DataFinal = g.DataRemessa = pl::EncodeDate(2025, 1, 31);
    // The generator receives a pointer to avisos, which is declared before it and therefore
    // outlives it.
    g.Avisos = &avisos;
    g.Executar();
    const std::string t = avisos.ParaTexto();
    EXPECT_NE(t.find(c.mensagem), std::string::npos) << c.nome << ": " << t;
    EXPECT_EQ(g.TeveErro(), c.erro) << c.nome << ": " << t;
    // Only the kind, item 0 of field 0374, may vanish from the list; the issue date, item 1, has
    // to remain. The missing kind must also not raise the separate error about the certificate's
    // type.
    if (std::string(c.nome) == "cartorio vazio") {
      // The kind code goes; the other certificate items with values stay.
      bool tem91 = false, temData = false;
      for (const auto& e : g.LstRegistroNis()) {
        if (e.CodigoCampo == "0374" && e.SeqCampo == 0) tem91 = true;
        if (e.CodigoCampo == "0374" && e.SeqCampo == 1) temData = true;
      }
      EXPECT_FALSE(tem91);
      EXPECT_TRUE(temData);
      EXPECT_EQ(t.find("Problema com Tipo Certidão"), std::string::npos) << t;
    }
  }
}

// The establishment's postal box (number and postal code without "." and
// "-") is written with the commercial address only.
TEST_P(NISLoteImp, CaixaPostalSoComEnderecoComercial) {
  pl::ExecutarSQLDireto("UPDATE ESTAB SET CEPENDERESTAB = '04567-000', ENDERESTAB = 'Rua Comercial', "
                        "BAIRROENDERESTAB = 'Centro', CODIGOMUNIC = 1, SIGLAESTADO = 'SP', CAIXAPOSTAL = '12.34-5', "
                        "SIGLAESTADOCXP = 'SP', CEPCAIXAPOSTAL = '01000-999'");
  // Runs the generator with the given kind of address and returns field 0938 by item number, so
  // the comparison does not depend on the order of the list. The map stays empty when the field
  // was not written.
  auto caixa = [](int tipoEndereco) {
    pl::TnAviso avisos;
    TmoxOGerarNisLote g;
    g.CodigoEmpresas = "1";
    g.CodigoPessoaContador = 1;
    g.DataInicial = pl::EncodeDate(2025, 1, 1);
    g.DataFinal = g.DataRemessa = pl::EncodeDate(2025, 1, 31);
    g.TipoEndereco = tipoEndereco;
    g.Avisos = &avisos;
    g.Executar();
    std::map<int, std::string> r;
    for (const auto& e : g.LstRegistroNis())
      if (e.CodigoCampo == "0938") r[e.SeqCampo] = e.ConteudoCampo;
    return r;
  };
  // Kind 3 writes both items, with '12.34-5' reduced to 12345 and '01000-999' to 01000999. Kind 1
  // on the same row writes neither, so the result depends on the kind of address and not on
  // missing data.
  EXPECT_EQ(caixa(3), (std::map<int, std::string>{{0, "12345"}, {1, "01000999"}}));
  EXPECT_TRUE(caixa(1).empty());
}

// Three refusals at different depths: the choice of companies, the folder, and an error found by
// the generator itself, which must leave no file behind.
TEST_P(NISLoteImp, TelaRecusaVariasEmpresasSemResponsavelEErros) {
  auto r = Rodar({{"pCodigoEmp", "1;2"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(r.Mensagem.find("Somente poderá selecionar Múltiplas Empresas quando Informar Responsável pelo Arquivo"),
            std::string::npos)
      << r.Mensagem;
  // A missing folder is created; a path that cannot be a folder (through a
  // file) is refused.
  { std::ofstream(pasta_ / "arquivo") << "x"; }
  // The parent is a regular file, so the folder cannot be created whatever rights the test runs
  // with.
  r = Rodar({{"pDiretorio", (pasta_ / "arquivo" / "sub").string()}});
  EXPECT_NE(r.Mensagem.find("Diretório Invalido"), std::string::npos) << r.Mensagem;
  // A number missing beside its area code is an error for the generator, and that is enough to
  // hold back the whole file.
  pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET NUMEROFONE = NULL");
  r = Rodar();
  EXPECT_NE(r.Arvore.ParaTexto().find("Arquivo não Gerado."), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_FALSE(fs::exists(pasta_ / "CADASTRONIS.D250131.S03"));
}

// Declared here because the next test uses it ahead of its definition.
std::string Retorno(const std::string& lote, const std::map<std::string, std::string>& codigos,
                    const std::string& nis);

// The screen as the operator runs it: folha run on the fixture's database.
TEST_P(NISLoteImp, FolhaRunGravaOArquivo) {
  // The program is handed the path of the database file, which exists for the embedded engine
  // only.
  if (GetParam() != pl::TTipoCon::FireBird) GTEST_SKIP() << "o banco embutido basta";
  const std::string db = banco_->Config().Banco;
  pl::FecharConexao();  // the embedded file is the program's while it runs
  const std::string saida = (pasta_ / "saida.txt").string();
  // The paths are quoted for the shell, and both output streams go to one file, which the checks
  // print on failure.
  const std::string cmd = "'" + pl::PastaPrograma() + "/folha' run TnMoxDPCadastroNISLote --db 'fb:" + db +
                          "' --out '" + (pasta_ / "saida").string() + "' pDataRemessa=31/01/2025 pDataInicial=01/01/2025 pDataFinal=31/01/2025 pVersao=03 "
                          "pPessoaContato=1 pCodigoEmp=1 'pDiretorio=" + pasta_.string() + "' > '" + saida + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  // The connection is reopened before anything else, as the statements further down in this test
  // need it.
  banco_->Abrir();
  // The exit status has a meaning only after a normal exit, so that is asked first.
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Ler(saida);
  EXPECT_NE(Ler(saida).find("Processo concluído com sucesso!"), std::string::npos) << Ler(saida);
  const fs::path arq = pasta_ / "CADASTRONIS.D250131.S03";
  ASSERT_TRUE(fs::exists(arq)) << Ler(saida);
  EXPECT_EQ(fs::file_size(arq), 55u * 282u);  // 55 records of 280 characters and CR LF

  // The service's return, imported with "Sim" from an answers file.
  pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '00000000000'");
  // Closed again for the second run, after the update that sets the worker's NIS to zeros. The
  // number found at the end can then come from nowhere but the return file.
  pl::FecharConexao();
  const fs::path ret = pasta_ / "retorno.txt", respostas = pasta_ / "respostas.txt";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // program starts.
  std::ofstream(ret, std::ios::binary) << Retorno(Ler(arq), {{"090200", "1307"}}, "98765432109");
  // One answer per line, the question's text on the left with * standing for whatever surrounds
  // it.
  std::ofstream(respostas) << "*Deseja importar o PIS*=Sim\n";
  // PastaArq receives the path of the return file itself, not of its folder.
  const std::string cmd2 = "'" + pl::PastaPrograma() + "/folha' run TnMoxDPRetornoNIS --db 'fb:" + db +
                           "' --out '" + (pasta_ / "saida").string() + "' --answers '" + respostas.string() + "' pCodigoEmpresa=1 'PastaArq=" + ret.string() +
                           "' > '" + saida + "' 2>&1";
  const int rc2 = std::system(cmd2.c_str());
  banco_->Abrir();
  EXPECT_TRUE(WIFEXITED(rc2) && WEXITSTATUS(rc2) == 0) << Ler(saida);
  EXPECT_EQ(pl::ExecutarSQL("SELECT PISFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 1")->Fields(0)->AsString(),
            "98765432109")
      << Ler(saida);
}

// The return of the fixture's batch file: the worker's first record with a
// return code and the NIS assigned, other lines with theirs.
std::string Retorno(const std::string& lote, const std::map<std::string, std::string>& codigos,
                    const std::string& nis) {
  // Turns a batch file into its return by overwriting fixed columns. Codes have four characters
  // and the NIS eleven, the size of what they replace, so the lines keep their 280 characters.
  std::istringstream in(lote);
  std::string r;
  for (std::string l; std::getline(in, l);) {
    l.pop_back();  // CR
    const auto it = codigos.find(l.substr(45, 6));
    // A line whose key is not in the map keeps the 0000 of the batch file. The code goes to every
    // line with the key.
    if (it != codigos.end()) l.replace(276, 4, it->second);
    // The assigned number goes into the second NIS, at offset 265, of the worker's first record.
    // The first NIS, at offset 29, still has the number that was sent.
    if (l.substr(45, 6) == "090200") l.replace(265, 11, nis);
    r += l + "\r\n";
  }
  return r;
}

// Follows one return file through three runs: the first stores the new number, the second finds it
// already stored, and the third, answered with "Não", is inspected through the screen's listing.
TEST_P(NISLoteImp, RetornoListaErrosEGravaONisAposSim) {
  ASSERT_EQ(Rodar().Codigo, pl::csConcluido);
  const std::string lote = Ler(pasta_ / "CADASTRONIS.D250131.S03");
  pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '00000000000'");
  const fs::path ret = pasta_ / "retorno.txt";
  // Besides the worker's own record, three fields are rejected: 0200 is the mother's name, 0372
  // the identity card and 0911 the address.
  std::ofstream(ret, std::ios::binary) << Retorno(lote, {{"090200", "1307"}, {"020000", "1102"}, {"037200", "1102"}, {"091100", "1102"}},
                                                  "98765432109");
  // Answers and recorder belong to a single shared object, so they are cleared before and after.
  // The recorder writes to a local vector by reference and must be removed before the lambda
  // returns.
  auto rodar = [&] {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja importar o PIS*", "Sim");
    std::vector<std::string> mensagens;
    pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { mensagens.push_back(d.Texto); });
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPRetornoNIS";
    p.Valores = {{"pCodigoEmpresa", "1"}, {"PastaArq", ret.string()}};
    const auto r = pl::ExecutarTela(p);
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
    pl::TnRespostasDialogo::Instancia().Limpar();
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    return mensagens;
  };
  auto m = rodar();
  // The size is asserted first, since the next lines index the vector.
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[0], "Operação realizada com sucesso. Deseja importar o PIS?");
  EXPECT_EQ(m[1], "Importação do PIS realizada com sucesso.");
  auto p = pl::ExecutarSQL("SELECT PISFUNC, DATACADPIS FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 1");
  EXPECT_EQ(p->Fields(0)->AsString(), "98765432109");
  // The registration date is the one the batch was generated with, 31/01/2025, and not the day of
  // the run.
  EXPECT_DOUBLE_EQ(p->Fields(1)->AsDateTime(), pl::EncodeDate(2025, 1, 31));
  // The question comes as before, but the worker now has the number, so the second message
  // changes.
  m = rodar();  // the same file again
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[1], "PIS já cadastrado. Verifique.");

  // The listing of a run on its own: one company, one worker, the two
  // rejected fields after the CPF (the mother's, before it, has no contract
  // yet), then the NIS row marked.
  pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja importar o PIS*", "Não");
  // The screen is created directly here because ExecutarTela() returns a result and messages, not
  // the listing.
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPRetornoNIS");
  auto* tela = dynamic_cast<staffdesk::TnMoxDPRetornoNIS*>(dm);
  ASSERT_NE(tela, nullptr);
  tela->SetControlValues("pCodigoEmpresa", "1");
  tela->SetControlValues("PastaArq", ret.string());
  tela->Executar();
  pl::TnRespostasDialogo::Instancia().Limpar();
  auto& l = tela->Listagem();
  EXPECT_EQ(l.MemTableEhEmpresa().RecordCount(), 1);
  EXPECT_EQ(l.MemTableEhEmpresa().FieldByName("Cnpj")->AsString(), "12.345.678/0001-95");
  EXPECT_EQ(l.MemTableEhFuncionario().RecordCount(), 1);
  // The three rows are fields 0372 and 0911 and the assigned NIS.
  ASSERT_EQ(l.MemTableEhErro().RecordCount(), 3);
  // Marking both field errors turns worker and company green; the NIS row is marked already.
  ASSERT_TRUE(l.Posicionar("1", "1", "0372", "00"));
  // One of the two field errors is marked and the other still open, so the worker must not yet
  // count as corrected.
  l.MarcarRegistroConferido();
  EXPECT_FALSE(l.MemTableEhFuncionario().FieldByName("Corrigido")->AsBoolean());
  ASSERT_TRUE(l.Posicionar("1", "1", "0911", "00"));
  // With the last open error marked, the state moves up from the row to the worker and from the
  // worker to the company.
  l.MarcarRegistroConferido();
  EXPECT_TRUE(l.MemTableEhFuncionario().FieldByName("Corrigido")->AsBoolean());
  EXPECT_TRUE(l.MemTableEhEmpresa().FieldByName("Corrigido")->AsBoolean());
  // The call toggles the current row, still the address, and taking its mark away must reopen the
  // company too.
  l.MarcarRegistroConferido();  // unmarked again
  EXPECT_FALSE(l.MemTableEhEmpresa().FieldByName("Corrigido")->AsBoolean());
  // Another company than the active one: nothing; an establishment field: the message.
  pl::SetarValorExternalVar("gCodigoEmpresa", "2");
  // The listing's row belongs to company 1 while the active company was just set to 2, so the
  // double click does nothing and returns false.
  EXPECT_FALSE(l.nDBGridEhErroDblClick());
  // External variables are shared by the whole process; company 2 would otherwise stay active for
  // the tests that follow.
  pl::LimparExternalVars();
  // l refers to the listing reached through the screen, so it is not used after this call.
  pl::DestruirDMDefinitivo(dm);
}

// The field names of a return line: every data item the batch layout has, by code and sub-sequence.
TEST(NISRetornoCampos, TodoItemDoLeiauteTemDescricao) {
  // A key is four digits of the field and two of the item. An unknown field and a key without the
  // item part both give an empty description rather than an error.
  const struct {
    const char* campo;
    const char* descricao;
  } casos[] = {
      {"019500", "Nome do Trabalhador"},
      {"082900", "Inscrição do Responsável"},
      {"037900", "CEI do Estabelecimento"},
      {"086602", "Termo/Matrícula da Cert. Separação/Divórcio"},
      {"037607", "Folha da Cert. Óbito"},
      {"041602", "Município do RIC"},
      {"093801", "CEP da Caixa Postal"},
      {"029202", "Data de Admissão"},
      {"091200", "Quantidade de Registros"},
      {"099999", ""},
      {"0195", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(staffdesk::DescricaoCampoNIS(c.campo), c.descricao) << c.campo;
  // Code and the number of its sub-sequences, in the layout's blocks.
  const std::pair<const char*, int> itens[] = {
      {"0900", 1}, {"0829", 1}, {"0313", 1}, {"0413", 1}, {"0903", 1}, {"0913", 1}, {"0378", 1}, {"0379", 1},
      {"0104", 1}, {"0902", 1}, {"0419", 1}, {"0195", 1}, {"0197", 1}, {"0200", 1}, {"0199", 1}, {"0390", 1},
      {"0201", 1}, {"0206", 1}, {"0008", 1}, {"0389", 1}, {"0386", 2}, {"0387", 1}, {"0370", 1}, {"0371", 3},
      {"0372", 5}, {"0373", 4}, {"0374", 8}, {"0375", 8}, {"0866", 8}, {"0376", 8}, {"0377", 6}, {"0391", 1},
      {"0401", 1}, {"0815", 1}, {"0416", 4}, {"0809", 3}, {"0810", 1}, {"0911", 9}, {"0938", 2}, {"0292", 3},
      {"0912", 1}, {"0908", 1}, {"0420", 1}};
  // Counts the items while the loop checks them. The expected 102 guards the table above: an entry
  // lost or a wrong number of items would otherwise just mean fewer checks.
  int total = 0;
  for (const auto& [codigo, subs] : itens)
    for (int sub = 0; sub < subs; ++sub, ++total) {
      char campo[16];
      // For example, 0374 with item 5 becomes 037405, the form in which the key stands in a return
      // line.
      std::snprintf(campo, sizeof campo, "%s%02d", codigo, sub);
      EXPECT_FALSE(staffdesk::DescricaoCampoNIS(campo).empty()) << campo;
    }
  EXPECT_EQ(total, 102);
  EXPECT_TRUE(staffdesk::DescricaoErroNIS("9999").empty());
}

TEST_P(NISLoteImp, RetornoTodoAceitoNaoListaNemPergunta) {
  // With no codes in the map, each line keeps the 0000 of the batch file. The screen must then
  // finish normally without showing a single dialog, not even the question about importing the
  // PIS.
  ASSERT_EQ(Rodar().Codigo, pl::csConcluido);
  const fs::path ret = pasta_ / "retorno.txt";
  std::ofstream(ret, std::ios::binary) << Retorno(Ler(pasta_ / "CADASTRONIS.D250131.S03"), {}, "00000000000");
  std::vector<std::string> mensagens;
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { mensagens.push_back(d.Texto); });
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPRetornoNIS";
  p.Valores = {{"pCodigoEmpresa", "1"}, {"PastaArq", ret.string()}};
  const auto r = pl::ExecutarTela(p);
  pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(mensagens.empty());
  // A return file that does not exist is refused with the same message the batch screen uses for a
  // bad folder.
  p.Valores = {{"pCodigoEmpresa", "1"}, {"PastaArq", (pasta_ / "nao.txt").string()}};
  EXPECT_NE(pl::ExecutarTela(p).Mensagem.find("Diretório Invalido"), std::string::npos);
}

// The suite runs once per database; the PostgreSQL half skips itself in SetUp() when no test
// database is available.
INSTANTIATE_TEST_SUITE_P(Firebird, NISLoteImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, NISLoteImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
