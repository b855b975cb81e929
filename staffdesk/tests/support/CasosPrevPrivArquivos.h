/*
 * Seeds a test database, runs the pension fund's file generators or their export screen on it, and
 * compares the written files with expected fixed-width records. The base fixture inserts the rows,
 * fixes the clock and owns a folder per test; one derived fixture adds calculated events and
 * snapshot files, another loads the plug-in and drives the screen. Files are read back as lines
 * and checked against field lists or by column offset. Derived fixtures must run the base set-up
 * first and stop when it skipped. Test macros emit ordinary definitions, so two sources of one
 * program can't both include this header.
 */
#pragma once
// The registration and the earnings-and-deductions files of the private
// pension fund, unchanged on Firebird and on PostgreSQL. Fixture: company 1
// with plans 1 (sponsor 12) and 2 (sponsor 34), competence January 2021:
//   1 Ana   plan 1, two dependants (Joao born 02/01/2000, Maria born
//           01/01/2000, both controlled by age 21), a removed dependant,
//           her mother, nationality 0, no termination;
//   2 Bruno plan 1, dismissed with cause 5, nationality 20;
//   3 Carla plan 1, on leave of situation 5 from 10/01/2021 to 20/02/2021;
//   4 Davi  plan 1, without an additional-data row (left out);
//   5 Eva   plan 2 only, dismissed with cause 99.
// The expected lines are written field by field from the layouts' tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Config.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "platform/core/Exceptions.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "platform/data/ClientDataSet.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPExportarPrevPriv.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivDadosCadastrais.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivMovFinanceiros.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivProventosDescontos.h"

namespace teste_prevpriv {

// One column of an expected record. The width counts bytes of the string, and the name serves the
// failure message alone, so a wrong name changes no result. The defaults give text padded with
// blanks on the right.
struct TCampo {
  const char* nome;
  std::string valor;
  int largura;
  char fill = ' ';
  bool direita = false;
};

// Joins the fields in list order, without separators, so the order of the list is the layout
// itself. A value longer than its width loses its right end without notice: an expected value
// typed too long is compared in its cut form.
inline std::string Montar(const std::vector<TCampo>& campos) {
  std::string l;
  for (const TCampo& c : campos) {
    std::string v = c.valor.substr(0, static_cast<std::size_t>(c.largura));
    // The cut above keeps v no longer than the width; without it this unsigned subtraction could
    // wrap round and ask for a huge string.
    const std::string f(static_cast<std::size_t>(c.largura) - v.size(), c.fill);
    l += c.direita ? f + v : v + f;
  }
  return l;
}

// Number: right-aligned with zeros, so "771" in width 10 becomes "0000000771". Decimals are given
// already scaled, as in "311575" for 3115.75.
inline TCampo N(const char* nome, const std::string& v, int w) { return {nome, v, w, '0', true}; }
// Text: left-aligned with blanks, so an empty value gives a wholly blank column.
inline TCampo T(const char* nome, const std::string& v, int w) { return {nome, v, w, ' ', false}; }
// Left-aligned with zeros, for record codes and zero fillers: "0" in width 32 becomes 32 zeros.
// With a short code the zeros would land on the right, unlike N.
inline TCampo Z(const char* nome, const std::string& v, int w) { return {nome, v, w, '0', false}; }

// Compares field by field first, so that a failure names the column and its position counted from
// 1, and then the whole line. The substr offsets used in the tests count from 0, one less than the
// position printed here.
inline void Conferir(const std::string& linha, const std::vector<TCampo>& campos, const std::string& onde) {
  std::size_t pos = 0;
  for (const TCampo& c : campos) {
    const std::string e = Montar({c});
    EXPECT_EQ(linha.substr(pos, e.size()), e) << onde << ", campo " << c.nome << " na posição " << pos + 1;
    pos += e.size();
  }
  // Catches what the loop can't: characters left over after the last field.
  EXPECT_EQ(linha, Montar(campos)) << onde;
}

// The parameter chooses the database engine, so one test body checks that both engines yield the
// same bytes. Derived fixtures reuse the seeded people and change them with Sql before generating.
class PrevPrivArquivos : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The order matters: the database must be open before the first Sql, and the folder must exist
  // before a generator or a test writes into it.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // The skip returns from this SetUp alone. A derived SetUp goes on after the call, hence its
    // IsSkipped check; TearDown runs even then.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Noon of 5 February 2021. It makes the header's generation date a constant, "05022021", while
    // the competence passed to the generators stays January 2021.
    pl::SetDataHoraFixa(pl::EncodeDate(2021, 2, 5) + 0.5);
    // The process id keeps parallel runs apart. A parameterised test's name holds a slash before
    // its parameter, as in CadastroLinhaALinha/0, so the folder is nested and needs
    // create_directories. The path ends in a slash because file names are simply appended to it.
    pasta_ = ::testing::TempDir() + "prevpriv_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    for (char& c : pasta_)
      if (c == '\\') c = '_';
    // Leftovers of an earlier run with the same process id would otherwise make a missing output
    // look present, or make the screen ask about replacing a file.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    // The sponsor code shows up twice in the results: in the header, padded to four digits, and in
    // file names such as INPES12.txt.
    Sql("INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, CODIGOPREVPRIVADA, PERCPATROCINA, CODIGOPATROCINADORA) "
        "VALUES (1, 1, 50, 12)");
    Sql("INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, CODIGOPREVPRIVADA, PERCPATROCINA, CODIGOPATROCINADORA) "
        "VALUES (1, 2, 40, 34)");
    Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
    Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (2, 'Avenida')");
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 1, 'Sao Paulo')");
    Sql("INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, DESCRORGAOEMISSOR, SIGLAORGAOEMISSOR) VALUES (1, "
        "'Secretaria', 'SSP')");
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (7, 'SINDCOM')");
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (30, 'Analista', '2521-05')");
    // What differs from person to person; the rest of the row is built from the code. Person and
    // contract share the same code, so "1" in an expected line can stand for either. With
    // adicional false the FUNCADICIONAL row isn't inserted, which leaves Davi out of the
    // registration file.
    struct P {
      int c;
      const char* nome;
      const char* nasc;
      const char* sexo;
      int nac;
      int plano;
      bool adicional;
    };
    const P pessoas[] = {{1, "Ana Souza", "1980-05-10", "2", 0, 1, true},
                         {2, "Bruno Lima", "1975-03-02", "1", 20, 1, true},
                         {3, "Carla Dias", "1990-07-15", "2", 10, 1, true},
                         {4, "Davi Rocha", "1985-11-30", "1", 10, 1, false},
                         {5, "Eva Prado", "1970-01-20", "2", 10, 2, true}};
    for (const P& p : pessoas) {
      const std::string c = std::to_string(p.c);
      // The digits built from the code let a field be traced to its person: for code 1 the tax
      // number '123.456.789-01' is expected as "12345678901", house number '101' as "0000101" and
      // telephone '55550001' unchanged. Punctuation is stored on purpose for the generator to
      // strip.
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SEXO, NACIONALIDADE, ESTADOCIVIL, "
          "SIGLAESTADONASC, CPFFUNC, NUMERORG, SIGLAESTADORG, EMISSRG, CODIGOORGAOEMISSORRG, CODIGOTIPOLOGR, "
          "ENDERECO, NUMEROENDER, COMPLENDER, BAIRRO, SIGLAESTADO, CEP, CODIGOMUNIC, DDDFONE, NUMEROFONE, "
          "RAMALFONE, ENDERELETR, GRAUINSTR, PAISORIGEM) VALUES (" +
          c + ", '" + p.nome + "', '" + p.nasc + "', '" + p.sexo + "', " + std::to_string(p.nac) +
          ", '3', 'SP', '123.456.789-0" + c + "', '12.345.67" + c + "', 'SP', '2000-02-03', 1, 1, 'das Flores', '10" +
          c + "', 'Ap 1', 'Centro', 'SP', '01234-567', 1, '11', '5555000" + c + "', '12', 'a" + c +
          "@x.com', '12', 1058)");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, MODOPGTO) VALUES (1, " +
          c + ", " + c + ", 1, '2010-02-01', 341, 1234, '98765-4', 2)");
      Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, " + c +
          ", '2010-02-01', 7)");
      // Ana has no sponsor registration, and her lines show contract code 1 in that column; the
      // others get 900 plus the code, so Bruno's reads "0000009002". The fund's own registration
      // is 77 plus the code, 771 for Ana.
      Sql("INSERT INTO FUNCPREVPRIVADA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPREVPRIVADA, MATRICULA, "
          "MATRICULAPATROC, CODIGOORGAOPAG, CODIGOLOTADO, TVPADMIN) VALUES (1, " +
          c + ", " + std::to_string(p.plano) + ", '77" + c + "', " + (p.c == 1 ? std::string("NULL") : "900" + c) +
          ", 3, 4, 1)");
      // Bruno's zero percentage gives him participant indicator "0" in his 02 record, where Ana's
      // 5 gives "1".
      Sql("INSERT INTO FUNCPREVPRIVADADET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATA, PERCENTUALREG, PERCENTUALFAC, "
          "PERCENTUALESP, VALOREXTRA) VALUES (1, " +
          c + ", '2020-01-01', " + (p.c == 2 ? "0" : "5") + ", 0, 0, 0)");
      if (p.adicional)
        Sql("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB) VALUES (1, " + c +
            ", '2015-01-01', " + (p.c == 1 ? "20" : "0") + ")");
    }
    // Ana alone has a job: CBO '2521-05' becomes profession 252105 in her 02 record, and job code
    // 30 goes into her 03 record.
    Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 1, "
        "'2010-02-01', 30)");
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, CODIGOCAUSA) "
        "VALUES (1, 2, 0, 1, '2021-01-15', 5)");
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, CODIGOCAUSA) "
        "VALUES (1, 5, 0, 1, '2021-01-20', 99)");
    // The leave begins inside the competence month and ends after it, so both dates must reach
    // Carla's 03 record as they stand.
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) VALUES "
        "(1, 3, '2021-01-10', 1, 5, '2021-02-20')");
    // Ana's dependants: two sons/daughters controlled by age, one removed,
    // her mother; the son is an alimony beneficiary.
    Dep(1, 1, 1, "Joao Souza", "2000-01-02", "1", "NULL");
    Dep(1, 2, 1, "Maria Souza", "2000-01-01", "2", "NULL");
    Dep(1, 3, 1, "Pedro Souza", "2005-01-01", "1", "'2021-01-31'");
    Dep(1, 4, 3, "Rosa Souza", "1950-01-01", "2", "NULL");
    // Both the code and the name agree with dependant 1, Joao. His 04 record takes bank, account
    // and address from here: account '5555' with digit '7' gives "55557", and street type 2 gives
    // "AV" and "Avenida Paulista".
    Sql("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, CODIGOBANCO, NUMEROAGENCIA, "
        "NUMEROCONTA, DIGITOCONTA, CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, COMPLENDER, BAIRRO, SIGLAESTADO, "
        "CODIGOMUNIC, CEP, DDDFONE, NUMEROFONE) VALUES (1, 1, 1, 'Joao Souza', 1, 4321, '5555', '7', 2, 'Paulista', "
        "'900', 'Cj 5', 'Bela Vista', 'SP', 1, '01310-100', '11', '33334444')");
  }

  // Runs after a failed or skipped set-up too. The error-code form of remove_all keeps a folder
  // that can't be deleted from throwing out of the clean-up.
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  // Runs the text as it is, with no parameters and no quoting: values pasted in must not contain
  // an apostrophe.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // The argument baixa is pasted in as raw SQL, so a caller passes either NULL or a date with its
  // own quotes. The dependant is controlled by form 1 with age limit 21, and the tax number ends
  // in the dependant's code, giving 11122233341 for code 1.
  static void Dep(int contr, int cod, int parentesco, const char* nome, const char* nasc, const char* sexo,
                  const std::string& baixa) {
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, PARENTESCO, NOMEDEPEND, DATANASC, "
        "SEXO, CPFDEPEND, FORMACONTROLEIR, IDADELIMIR, ESTADOCIVIL, GRAUINSTR, DATABAIXA) VALUES (1, " +
        std::to_string(contr) + ", " + std::to_string(cod) + ", " + std::to_string(parentesco) + ", '" + nome +
        "', '" + nasc + "', '" + sexo + "', '111.222.333-4" + std::to_string(cod) + "', 1, 21, 1, '10', " + baixa +
        ")");
  }

  // Lines of a written file (CR LF, the last one ended too).
  std::vector<std::string> Linhas(const std::string& nome) const {
    // Binary mode keeps the CR LF pairs intact on platforms that translate line ends. A file that
    // isn't there reads as empty and gives no lines, so callers assert the line count before they
    // index.
    std::ifstream f(pasta_ + nome, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> l;
    std::size_t i = 0;
    while (i < s.size()) {
      const std::size_t j = s.find("\r\n", i);
      EXPECT_NE(j, std::string::npos) << nome << ": linha sem CR LF";
      // Leaving here is needed besides reporting: with j at npos, i = j + 2 would wrap round to 1
      // and the loop would read the same text again without end. The unfinished tail isn't
      // returned.
      if (j == std::string::npos) break;
      l.push_back(s.substr(i, j - i));
      i = j + 2;
    }
    return l;
  }

  // Replaces the generator held by the fixture, so a reference from an earlier call dangles after
  // the next one. The object must outlive the layout built on it, which the callers ensure by
  // keeping that layout local.
  pl::TGeneratorFile& Gerador(const std::string& nome) {
    gen_ = std::make_unique<pl::TGeneratorFile>();
    gen_->SetPath(pasta_);
    gen_->SetFileName(nome);
    return *gen_;
  }

  // Writes the registration file of one plan and reads it back. The literal 10 is the calculation
  // period, "3" the layout version and "B" the category, the last two being visible in the header.
  // The sponsor is passed separately from the plan, so the caller must give a pair that the
  // fixture configured: 1 with 12 or 2 with 34.
  std::vector<std::string> Cadastro(int plano, int patroc, pl::TnAviso* aviso = nullptr) {
    auto& g = Gerador("INPES" + std::to_string(patroc) + ".txt");
    staffdesk::TDadosCadastrais d(g, 1, plano, 10, patroc, pl::EncodeDate(2021, 1, 1), "3", "B");
    // The notice must be attached before Execute, since the people left out are found during the
    // run.
    if (aviso) d.Avisar(*aviso);
    g.Execute();
    return Linhas("INPES" + std::to_string(patroc) + ".txt");
  }

  // Declared before gen_, so it is destroyed after it: members go in reverse order, and the
  // generator is gone before the database is.
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::unique_ptr<pl::TGeneratorFile> gen_;
  std::string pasta_;
};

// The header shared by the three layouts. Its fixed part takes 2 + 32 + 4 + 8 + 6 + 2 + 1 = 55
// characters, so the final filler sets the record length: 545 gives 600, 5 gives 60 and 80 gives
// 135. The sponsor stands at offset 34, the competence at 46 and the category at 54.
inline std::vector<TCampo> Cabecalho(const std::string& patroc, int fillerFim) {
  return {Z("REG", "01", 2),          Z("FILLER", "0", 32), N("CODPATROCINADORA", patroc, 4),
          T("DATAGERACAO", "05022021", 8), T("COMPETENCIA", "012021", 6), N("VERSAO", "3", 2),
          T("CATEGORIA", "B", 1),     T("FILLERFIM", " ", fillerFim)};
}

TEST_P(PrevPrivArquivos, CadastroLinhaALinha) {
  pl::TnAviso aviso;
  const auto l = Cadastro(1, 12, &aviso);
  // Header; Ana 02, 03, 04 x3 (Joao, Maria, Rosa); Bruno 02, 03; Carla 02, 03; trailer.
  ASSERT_EQ(l.size(), 11u);
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 600u) << "linha " << i + 1;
  Conferir(l[0], Cabecalho("12", 545), "cabeçalho");
  // Ana's record shows the conversions at their default path: marital status 3 becomes 5, sex 2
  // becomes F, nationality 0 becomes 17 and schooling 12 becomes 13. Her mother's name is taken
  // from the dependant of kinship 3; with no father among the dependants that column stays blank.
  Conferir(l[1],
           {Z("REG", "02", 2), Z("FILLERINICIO", "000000", 6), N("ORGAOPGTO", "3", 4), N("ORGAOLOTACAO", "4", 4),
            N("MATRICULAPATROC", "1", 10), N("MATRICULAPETROS", "771", 10), T("NOMEEMPREGADO", "Ana Souza", 60),
            N("ESTADOCIVIL", "5", 1), T("SEXO", "F", 1), T("DATANASCIMENTO", "10051980", 8),
            N("NACIONALIDADE", "17", 3), T("NATURALIDADE", "SP", 2), N("CPF", "12345678901", 11),
            T("IDENTIDADE", "12345671", 12), T("EMISSORIDENTIDADE", "SSP", 10), T("UFIDENTIDADE", "SP", 2),
            T("DATAIDENTIDADE", "03022000", 8), T("NOMEPAI", "", 50), T("NOMEMAE", "Rosa Souza", 50),
            T("TIPOLOGRADOURO", "R", 10), T("NOMELOGRADOURO", "Rua das Flores", 50), N("NUMEROLOGRADOURO", "101", 7),
            T("COMPLEMENTO", "Ap 1", 30), T("BAIRRO", "Centro", 30), T("CIDADE", "Sao Paulo", 30), T("UF", "SP", 2),
            N("PAIS", "1", 3), T("CEP", "01234567", 8), N("DDI", "0", 5), N("DDD", "11", 5),
            T("TELEFONE", "55550001", 10), N("RAMAL", "12", 5), T("EMAIL", "a1@x.com", 40),
            N("ESCOLARIDADE", "13", 2), T("FILLER", "", 5), N("INDPARTICIPANTE", "1", 1), N("PROFISSAO", "252105", 6),
            T("FILLERFIM", "", 97)},
           "participante Ana");
  // Without a termination the dismissal date is written as eight zeros, not blanks, and its cause
  // as 00. Without a leave the situation is 1 and begins on the admission date. The account
  // '98765-4' loses its hyphen, and payment mode 2 becomes 4.
  Conferir(l[2],
           {Z("REG", "03", 2), Z("FILLERINICIO", "000000", 6), N("ORGAOPGTO", "3", 4), N("ORGAOLOTACAO", "4", 4),
            N("MATRICULAPATROC", "1", 10), N("MATRICULAPETROS", "771", 10), T("DATAADMISSAO", "01022010", 8),
            N("TVPADMISSAO", "1", 3), T("DATADESLIGAMENTO", "00000000", 8), N("CODIGODESLIGAMENTO", "0", 2),
            N("FORMAPGTO", "4", 1), N("BANCO", "341", 4), N("AGENCIA", "1234", 6), N("CONTA", "987654", 11),
            N("SITPATROCINADORA", "1", 2), T("DATAINICIO", "01022010", 8), T("DATAFIM", "00000000", 8),
            T("CARGO", "30", 10), T("FUNCAO", " ", 10), T("INDATIVIDADE", "S", 1), N("CODIGOSINDICATO", "7", 3),
            T("SIGLASINDICATO", "SINDCOM", 30), T("ORGAOMENOR", " ", 15), T("FILLERFIM", "", 434)},
           "contrato Ana");
  // Joao is 7670 days old at the competence, one fewer than Maria, and still counts for income
  // tax: "S". The second "S" goes with his alimony row. Here the house number has width 5 and the
  // complement 15, against 7 and 30 in the 02 record.
  Conferir(l[3],
           {Z("REG", "04", 2), Z("FILLERINICIO", "000000", 6), N("ORGAOPGTO", "3", 4), N("ORGAOLOTACAO", "4", 4),
            N("MATRICULAPATROC", "1", 10), N("MATRICULAPETROS", "771", 10), N("NUMEROSEQ", "1", 2),
            N("TIPODEPENDENCIA", "2", 2), T("INDICADORIR", "S", 1), T("INDICADORPJ", "S", 1),
            T("NOMEDEPENDENTE", "Joao Souza", 60), N("ESTADOCIVIL", "1", 1), T("SEXO", "M", 1),
            T("DATANASCIMENTO", "02012000", 8), N("CPF", "11122233341", 11), N("ESCOLARIDADE", "15", 2),
            T("INVALIDEZ", "N", 1), T("DATAINICIO", "00000000", 8), T("DATAFIM", "00000000", 8), N("BANCO", "1", 4),
            T("AGENCIA", "4321", 10), T("CONTA", "55557", 11), T("TIPOLOGRADOURO", "AV", 10),
            T("NOMELOGRADOURO", "Avenida Paulista", 50), N("NUMEROLOGRADOURO", "900", 5), T("COMPLEMENTO", "Cj 5", 15),
            T("BAIRRO", "Bela Vista", 20), T("CIDADE", "Sao Paulo", 25), T("UF", "SP", 2), T("CEP", "01310100", 8),
            N("DDI", "0", 5), N("DDD", "11", 5), N("TELEFONE", "33334444", 10), T("FILLER", "", 278)},
           "dependente Joao");
  // Maria: born one day earlier, 7671 days before the competence: "N"; not
  // a beneficiary: no bank, blank account, empty address.
  EXPECT_EQ(l[4].substr(36, 6), "0202NN");
  // Offset 142 is bank (4), branch (10) and account (11). The bank is numeric and falls to zeros,
  // the other two are text and fall to blanks.
  EXPECT_EQ(l[4].substr(142, 4 + 10 + 11), "0000" + std::string(21, ' '));
  EXPECT_EQ(l[4].substr(227, 5), "00000");
  // The removed dependant is skipped, the mother gets the next sequence.
  EXPECT_EQ(l[5].substr(36, 4), "0303");
  EXPECT_EQ(l[5].substr(42, 10), "Rosa Souza");
  // Bruno: sponsor registration given, nationality 20 -> 0, dismissed with
  // cause 5 -> 9.
  EXPECT_EQ(l[6].substr(0, 2), "02");
  EXPECT_EQ(l[6].substr(16, 10), "0000009002");
  EXPECT_EQ(l[6].substr(106, 3), "000");
  EXPECT_EQ(l[6].substr(496, 1), "0") << "no contribution percentage";
  // Offset 47 joins the dismissal date, 8 characters, with the cause, 2: 15/01/2021 and 09.
  EXPECT_EQ(l[7].substr(47, 10), "1501202109");
  // Carla on leave of situation 5: the leave's dates, sponsor situation 4.
  EXPECT_EQ(l[9].substr(79, 18), "04" "10012021" "20022021");
  // The totals count records by type: 02 and 03 for Ana, Bruno and Carla, and 04 for Ana's three
  // dependants. Davi isn't counted.
  Conferir(l[10],
           {Z("REG", "09", 2), Z("FILLERINICIAL", "0", 36), N("TOTALREG2", "3", 6), N("TOTALREG3", "3", 6),
            N("TOTALREG4", "3", 6), T("FILLERFINAL", "", 544)},
           "trailer");
  // Davi lacks the additional-data row: named under the warning title.
  ASSERT_EQ(aviso.Grupos().size(), 1u);
  ASSERT_EQ(aviso.Grupos()[0].Itens.size(), 1u);
  EXPECT_EQ(aviso.Grupos()[0].Itens[0].Contrato, 4);
  EXPECT_NE(aviso.Grupos()[0].Itens[0].Texto.find("Davi Rocha - sem dados adicionais"), std::string::npos)
      << aviso.Grupos()[0].Itens[0].Texto;
}

TEST_P(PrevPrivArquivos, CadastroSoDoPlanoEscolhido) {
  // Plan 2 holds Eva alone: dismissed with cause 99 -> 6.
  const auto l = Cadastro(2, 34);
  // Header, her 02 and 03 records and the trailer; Eva has no dependants.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].substr(34, 4), "0034");
  EXPECT_EQ(l[1].substr(36, 9), "Eva Prado");
  EXPECT_EQ(l[2].substr(47, 10), "2001202106");
  // Three totals of six digits from offset 38: one 02 record, one 03 record and no 04 record.
  EXPECT_EQ(l[3].substr(38, 18), "000001000001000000");
}

// With nobody enrolled the file stops after the header, without a trailer. The earnings and
// movement files differ here: they close with a trailer of zero.
TEST_P(PrevPrivArquivos, CadastroSemParticipanteSoCabecalho) {
  Sql("DELETE FROM FUNCPREVPRIVADA");
  const auto l = Cadastro(1, 12);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].size(), 600u);
  EXPECT_EQ(l[0].substr(0, 2), "01");
}

// The paying-unit column has four digits and 12345 has five: the run must fail and not cut the
// number. Bruno comes after Ana in the file, so the error arises once records of hers have been
// produced, and yet no file may remain. The message must name the column, the record type and the
// person, so that the clerk can find the row.
TEST_P(PrevPrivArquivos, CadastroNumeroQueNaoCabeNaoDeixaArquivo) {
  Sql("UPDATE FUNCPREVPRIVADA SET CODIGOORGAOPAG = 12345 WHERE CODIGOFUNCCONTR = 2");
  try {
    Cadastro(1, 12);
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("ORGAOPGTO"), std::string::npos) << m;
    EXPECT_NE(m.find("'02'"), std::string::npos) << m;
    EXPECT_NE(m.find("Bruno Lima"), std::string::npos) << m;
  }
  EXPECT_FALSE(std::filesystem::exists(pasta_ + "INPES12.txt"));
}

// The file lists events, not people: contracts 1 and 2 both have the five events calculated, and
// each listed event still appears once. Event 400 has value zero and event 6000 a high code;
// neither reaches the file, which leaves three records between header and trailer.
TEST_P(PrevPrivArquivos, ProventosDescontos) {
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 10, 1, "
      "'2021-01-01')");
  struct E {
    int cod;
    const char* descr;
    int tipo;
    const char* estrut;
    int mensalEmp;
  };
  // The accents in the descriptions are there to be removed: "Salário Básico de Função" is
  // expected as "Salario Basico de Funcao", which also keeps one byte per column.
  const E eventos[] = {{100, "Salário Básico de Função", 1, "01.01.01", 1},
                       {200, "Desconto Previdência", 3, "02.01.01", 0},
                       {300, "Contribuição participante", 4, "97.10.21", 0},
                       {400, "Evento zerado", 1, "01.01.02", 0},
                       {6000, "Evento alto", 1, "01.01.03", 0}};
  for (const E& e : eventos)
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSALEMP, INSS13EMP, "
        "INSSFERIASEMP) VALUES (" +
        std::to_string(e.cod) + ", '" + e.descr + "', " + std::to_string(e.tipo) + ", '" + e.estrut + "', " +
        std::to_string(e.mensalEmp) + ", 0, 0)");
  for (int c : {1, 2})
    for (const E& e : eventos)
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
          "VALUES (1, " +
          std::to_string(c) + ", 10, " + std::to_string(e.cod) + ", " + (e.cod == 400 ? "0" : "150.5") + ")");
  auto& g = Gerador("INPRDE12.txt");
  staffdesk::TDadosProventosDescontos d(g, 1, 1, 10, 12, pl::EncodeDate(2021, 1, 1), "3", "B");
  g.Execute();
  const auto l = Linhas("INPRDE12.txt");
  ASSERT_EQ(l.size(), 5u);
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 60u) << "linha " << i + 1;
  Conferir(l[0], Cabecalho("12", 5), "cabeçalho");
  // One argument fills both incidence columns, participant and sponsor, because these events are
  // expected to have the same mark in both. The record adds up to 60 characters.
  auto ev = [](const std::string& cod, const std::string& descr, const std::string& inc, const std::string& pd) {
    return std::vector<TCampo>{Z("REG", "02", 2),           Z("FILLERINICIO", "00000000", 8),
                               N("CODIGOVERBA", cod, 5),    T("DESCRICAOVERBA", descr, 30),
                               T("INCIDENCIASRCPART", inc, 1), T("INCIDENCIASRCPATROC", inc, 1),
                               T("PROVENTODESCONTO", pd, 1), T("FORMAREPRESENTACAO", "V", 1),
                               T("CONTRAPARTIDA", " ", 5),  T("DIFERENCA", " ", 5),
                               T("INDICATIVOSUBST", "N", 1)};
  };
  Conferir(l[1], ev("100", "Salario Basico de Funcao", "S", "P"), "evento 100");
  Conferir(l[2], ev("200", "Desconto Previdencia", "N", "D"), "evento 200");
  // Event type 4 alone doesn't decide the letter: the structure 97.10.21 marks a contribution to
  // the fund and gives T instead of P or D.
  Conferir(l[3], ev("300", "Contribuicao participante", "N", "T"), "evento 300");
  Conferir(l[4], {Z("REG", "09", 2), Z("FILLERINICIAL", "0", 36), N("TOTALREGISTRO", "3", 6), T("FILLERFINAL", "", 16)},
           "trailer");
}

TEST_P(PrevPrivArquivos, ProventosDescontosSemEventoSoCabecalhoETrailer) {
  auto& g = Gerador("INPRDE12.txt");
  staffdesk::TDadosProventosDescontos d(g, 1, 1, 10, 12, pl::EncodeDate(2021, 1, 1), "3", "B");
  g.Execute();
  const auto l = Linhas("INPRDE12.txt");
  ASSERT_EQ(l.size(), 2u);
  // The first 44 characters are the record code (2), the filler (36) and the total (6).
  EXPECT_EQ(l[1].substr(0, 44), "09" + std::string(36, '0') + "000000");
}

// Movement file fixture: period 10 (monthly, January 2021) with Ana's
// salary (100, INSS), loan discount (200, reference kind 3) and pension
// contribution (300, structure 97.10.22, type 1) of plan 1; the snapshots of
// the simulated runs in a folder of the test's own.
class PrevPrivMovimento : public PrevPrivArquivos {
 protected:
  // The stored calculation and the snapshot hold different amounts on purpose, 3000 against 3100
  // for the salary and 150 against 155 for the contribution, so an expected figure shows which
  // source it came from.
  void SetUp() override {
    PrevPrivArquivos::SetUp();
    // A return inside the base SetUp doesn't leave this one; without the check the inserts below
    // would run with no database open.
    if (IsSkipped()) return;
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 10, 1, "
        "'2021-01-01')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL, REFEREVENTO) VALUES "
        "(100, 'Salario', 1, '01.01.01', 1, 1)");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL, REFEREVENTO) VALUES "
        "(200, 'Emprestimo', 3, '02.01.01', 0, 3)");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL, REFEREVENTO) VALUES "
        "(300, 'Previdencia', 1, '97.10.22', 0, 1)");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL) VALUES "
        "(6000, 'Alto', 1, '01.01.09', 1)");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 100, 0, 30, 3000)");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 200, 0, 12.34, 250.5)");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 300, 3000, 5, 150)");
    // Makes event 300 the contribution of plan 1. 'SN' means that the participant's share is
    // written and the sponsor's stays zero; '01' and 'D' go into the 02 record unchanged.
    Sql("INSERT INTO CFGPREVPRIVADAEVENTO (CODIGOEMPRESA, CODIGOPREVPRIVADA, CODIGOEVENTO, TIPOCONTRIBUICAO, "
        "CONTRIBUI, DEBITOCREDITO) VALUES (1, 1, 300, '01', 'SN', 'D')");
    // Ties event 200 to the loan through its voucher type. The document number 4567891234 has ten
    // digits and the column six, so 456789 is expected.
    Sql("INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, CODIGOEVENTO) VALUES (1, 1, 200)");
    Sql("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, NUMERODCTO) VALUES "
        "(1, 1, '2020-10-20', 1, 1, '4567891234')");
    // Four monthly instalments from November 2020, so January 2021 is the third. One after the
    // competence is included to show that the number isn't simply the count of rows.
    for (const char* c : {"2020-11-01", "2020-12-01", "2021-01-01", "2021-02-01"})
      Sql(std::string("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, "
                      "VALORPARCELA) VALUES (1, 1, '2020-10-20', 1, '") +
          c + "', 250.5)");
    pastaXML_ = pasta_ + "xml/";
    std::filesystem::create_directories(pastaXML_);
    // Stands in for the result of a simulated payroll run. Event 6000 and the row of contract 2
    // are decoys: if either were added to Ana's remuneration, the expected 3115.75 would no longer
    // match.
    pl::TnClientDataSet calc;
    for (const char* n : {"CodigoEmpresa", "CodigoFuncContr", "CodigoPerCalculo", "CodigoEvento"})
      calc.AddField(n, pl::ftInteger);
    for (const char* n : {"BaseEvento", "ReferEvento", "ValorEvento"}) calc.AddField(n, pl::ftFloat);
    calc.CreateDataSet();
    calc.AppendRecord({1, 1, 10, 100, 0.0, 30.0, 3100.0});
    calc.AppendRecord({1, 1, 10, 300, 3100.0, 5.0, 155.0});
    calc.AppendRecord({1, 1, 10, 6000, 0.0, 0.0, 99.0});
    calc.AppendRecord({1, 2, 10, 100, 0.0, 30.0, 500.0});
    calc.SaveToFile(pastaXML_ + "CalcEvento.xml");
    // Ana's averages for the 13th salary, 10.25 and 5.50, which are added to the remuneration.
    pl::TnClientDataSet prov;
    prov.AddField("CodigoEmpresa", pl::ftInteger);
    prov.AddField("CodigoFuncContr", pl::ftInteger);
    prov.AddField("MediaHoraExtra", pl::ftFloat);
    prov.AddField("MediaValorVar", pl::ftFloat);
    prov.CreateDataSet();
    prov.AppendRecord({1, 1, 10.25, 5.5});
    prov.SaveToFile(pastaXML_ + "CalcProv13.xml");
  }

  // Needs both snapshot files in pastaXML_ before it is called; a test that wants one absent
  // removes it first.
  std::vector<std::string> Movimento() {
    auto& g = Gerador("INFIFI12.txt");
    staffdesk::TDadosMovimentoFinanceiro d(g, 1, 1, 10, 12, pl::EncodeDate(2021, 1, 1), "3", "B", pastaXML_);
    g.Execute();
    return Linhas("INFIFI12.txt");
  }

  std::string pastaXML_;
};

// Six lines: header, one contribution, three items and trailer. Bruno and Carla are in plan 1 too,
// but have no calculated events and get no record. Davi has none either.
TEST_P(PrevPrivMovimento, ContribuicaoEItens) {
  const auto l = Movimento();
  ASSERT_EQ(l.size(), 6u);
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 135u) << "linha " << i + 1;
  Conferir(l[0], Cabecalho("12", 80), "cabeçalho");
  // Remuneration: the INSS events below 5000 of the snapshot (3100.00) and
  // the 13th averages (10.25 + 5.50); "SN": participant value, sponsor 0.
  Conferir(l[1],
           {Z("REG", "02", 2), Z("FILLERINICIO", "0000", 4), N("PLANO", "1", 4), Z("FILLER", "00", 2),
            N("ORGAOPGTO", "3", 4), N("ORGAOLOTACAO", "4", 4), N("MATRICULAPATROC", "1", 10),
            N("MATRICULAPETROS", "771", 10), T("COMPETENCIA", "012021", 6), T("TIPOCONTRIBUICAO", "01", 2),
            N("REMUNERACAO", "311575", 15), N("SRC", "300000", 15), N("VLRCONTPARTICIPANTE", "15000", 15),
            N("VLRCONTPATROCINADA", "0", 15), T("DEBITOCREDITO", "D", 1), T("FILLERFIM", "", 26)},
           "contribuição Ana");
  // The caller gives what varies; the other columns are Ana's. Unlike the contribution record, the
  // competence here is a full date of eight characters, 01012021.
  auto item = [](const std::string& ev, const std::string& valor, const std::string& pd, const std::string& param,
                 const std::string& ident, const std::string& parc) {
    return std::vector<TCampo>{Z("REG", "03", 2),          Z("FILLERINICIO", "0000", 4),
                               N("PLANO", "1", 4),         Z("FILLER", "00", 2),
                               N("ORGAOPGTO", "3", 4),     N("ORGAOLOTACAO", "4", 4),
                               N("MATRICULAPATROC", "1", 10), N("MATRICULAPETROS", "771", 10),
                               T("COMPETENCIA", "01012021", 8), N("CODIGOVERBA", ev, 5),
                               N("VALORVERBA", valor, 15), T("PROVDESCONTO", pd, 1),
                               T("TIPOVERBA", " ", 1),     N("PARAMETROCALCULO", param, 8),
                               T("COMPETENCIAINI", "000000", 6), T("COMPETENCIAFIM", "000000", 6),
                               N("IDENTIFICADORLCTO", ident, 6), N("NUMEROPARCELA", parc, 3),
                               T("FILLERFIM", "", 36)};
  };
  Conferir(l[2], item("100", "300000", "P", "0", "0", "0"), "item 100");
  // Reference kind 3: the reference with 5 decimals; the third instalment.
  Conferir(l[3], item("200", "25050", "D", "1234000", "456789", "3"), "item 200");
  Conferir(l[4], item("300", "15000", "T", "0", "0", "0"), "item 300");
  // The total counts the contribution and the items together, 1 + 3, without header and trailer.
  Conferir(l[5], {Z("REG", "09", 2), Z("FILLERINICIAL", "0", 36), N("TOTALREGISTRO", "4", 6), T("FILLERFINAL", "", 91)},
           "trailer");
}

// The calculated events are still in the table, but with no event set up as a contribution Ana
// gets no item records either.
TEST_P(PrevPrivMovimento, SemContribuicaoCabecalhoETrailerZero) {
  Sql("DELETE FROM CFGPREVPRIVADAEVENTO");
  const auto l = Movimento();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].substr(0, 44), "09" + std::string(36, '0') + "000000");
}

// A missing snapshot must stop the run and not count as zero averages, which would yield a
// plausible but wrong remuneration. No partial file may remain.
TEST_P(PrevPrivMovimento, SnapshotAusenteParaOArquivo) {
  std::filesystem::remove(pastaXML_ + "CalcProv13.xml");
  EXPECT_THROW(Movimento(), pl::Exception);
  EXPECT_FALSE(std::filesystem::exists(pasta_ + "INFIFI12.txt"));
}


// The export screen driven as the host drives it, on the same fixture: the
// plug-in loaded, the panel's values set, Executar run; what the run asked,
// its error and the notice tree come back as lines.
class PrevPrivTela : public PrevPrivArquivos {
 protected:
  void SetUp() override {
    PrevPrivArquivos::SetUp();
    if (IsSkipped()) return;
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 10, 1, "
        "'2021-01-01')");
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Variables from an earlier test must go before the company is set, since the screen reads its
    // company from here and not from the panel values.
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // The screen object runs code from the plug-in, so it must be gone before the plug-in is
  // unloaded; Rodar destroys its own. The handle is tested because a skipped set-up never loads
  // it. The base clean-up comes last, undoing set-up in reverse.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    PrevPrivArquivos::TearDown();
  }

  // A copy of what one run left behind, holding plain values and no pointer into the screen, so
  // tests can read it after the screen is destroyed.
  struct TExecucao {
    std::vector<std::string> perguntas;
    std::string erro;
    std::vector<std::string> arvore;  // "kind text", the top lines and their children
    std::string pastaXML;
  };

  // Runs the screen once with working defaults, overridden by the given values; an alias that
  // isn't among the defaults is added at the end. Errors are returned as text, so a test must
  // check erro itself. A run without overrides writes the registration file of plan 1 into the
  // test's folder.
  TExecucao Rodar(const std::vector<std::pair<std::string, std::string>>& valores) {
    TExecucao r;
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExportarPrevPriv");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::pair<std::string, std::string>> v = {{"pCodigoPerCalculo", "10"}, {"pCodigoPlanoPrev", "1"},
                                                          {"pNumeroVersao", "3"},       {"pCategoria", "1"},
                                                          {"pTipoArquivo", "1"},        {"pDiretorio", pasta_}};
    for (const auto& [a, x] : valores) {
      bool achou = false;
      for (auto& [b, y] : v)
        if (a == b) y = x, achou = true;
      if (!achou) v.emplace_back(a, x);
    }
    for (const auto& [a, x] : v) t->SetControlValues(a, x);
    // The callback holds a reference to the local r, which is why it is removed as soon as the run
    // ends, also after an error, since the catch lets control get there.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [&](const pl::TnRegistroDialogo& d) { r.perguntas.push_back(d.Texto); });
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.erro = e.what();
    }
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    // The folder and the notice tree belong to the screen and must be copied before it is
    // destroyed below.
    r.pastaXML = static_cast<staffdesk::TnMoxDPExportarPrevPriv*>(t)->PastaXML();
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    // Walks the tree depth first from root 0, so a title is followed directly by its children. A
    // std::function is needed because the lambda calls itself by name.
    std::function<void(pl::TnNoMsg)> listar = [&](pl::TnNoMsg pai) {
      for (pl::TnNoMsg f : arv.Filhos(pai)) {
        r.arvore.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
        listar(f);
      }
    };
    listar(0);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // A missing file gives a marker text, so a comparison with the old content fails with a readable
  // message and differs from an empty file.
  std::string Conteudo(const std::string& nome) const {
    return pl::ArquivoExiste(pasta_ + nome) ? pl::LerArquivo(pasta_ + nome) : std::string("(ausente)");
  }

  pl::TnModulo modulo_{};
};

// A plan without sponsor: the files end in 0 and the header carries sponsor
// 0; the registration and the earnings files run no calculation. A folder
// typed without its final bar gets one, in the message too.
TEST_P(PrevPrivTela, PrevPrivTelaSemPatrocinadoraSemCalculo) {
  Sql("UPDATE CFGPREVPRIVADA SET CODIGOPATROCINADORA = NULL WHERE CODIGOPREVPRIVADA = 1");
  // pasta_ ends in a slash, and this drops just that character. The expected message uses the full
  // pasta_, so the screen must have put it back.
  const std::string semBarra = pasta_.substr(0, pasta_.size() - 1);
  const TExecucao c = Rodar({{"pDiretorio", semBarra}, {"pTipoArquivo", "1"}});
  EXPECT_EQ(c.erro, "");
  EXPECT_TRUE(c.perguntas.empty());
  ASSERT_GE(c.arvore.size(), 1u);
  EXPECT_EQ(c.arvore[0], "5 Arquivo gerado com sucesso: " + pasta_ + "INPES0.txt");
  // Davi, without an additional-data row, is named for the clerk.
  const std::string arvore = [&] {
    std::string a;
    for (const auto& l : c.arvore) a += l + "\n";
    return a;
  }();
  EXPECT_NE(arvore.find("fora do arquivo de dados cadastrais"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Davi Rocha"), std::string::npos) << arvore;
  const auto l = Linhas("INPES0.txt");
  // The same eleven lines as with sponsor 12: the missing sponsor changes the header and the file
  // name, not who is listed.
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[0].substr(34, 4), "0000");
  EXPECT_EQ(l[0].substr(46, 9), "012021" "03" "B");

  const TExecucao d = Rodar({{"pTipoArquivo", "3"}, {"pCategoria", "3"}});
  EXPECT_EQ(d.erro, "");
  ASSERT_EQ(d.arvore.size(), 1u);
  EXPECT_EQ(d.arvore[0], "5 Arquivo gerado com sucesso: " + pasta_ + "INPRDE0.txt");
  const auto p = Linhas("INPRDE0.txt");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].substr(34, 4), "0000");
  // The panel's category is a number and the file carries a letter: 1 gave B in the run above, 3
  // gives S.
  EXPECT_EQ(p[0].substr(54, 1), "S") << "category 3";
  EXPECT_FALSE(pl::ArquivoExiste(pasta_ + "INFIFI0.txt"));
  EXPECT_EQ(c.pastaXML, "") << "no simulated run";
  EXPECT_EQ(d.pastaXML, "") << "no simulated run";
}

// The panel's checks, each with its message, before any file or question.
TEST_P(PrevPrivTela, PrevPrivTelaParametros) {
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // screen runs. The file lies where a run would write, so a check made too late would ask about
  // it or replace it.
  std::ofstream(pasta_ + "INPES12.txt") << "velho";
  std::ofstream(pasta_ + "arquivo") << "x";  // a folder path that is a file
  const struct {
    const char* alias;
    std::string valor;
    std::string erro;
  } casos[] = {{"pCodigoPerCalculo", "0", "Período de Cálculo Inválido!"},
               {"pCodigoPlanoPrev", "0", "Código Plano Previdência inválido!"},
               {"pDiretorio", pasta_ + "arquivo", "Não foi possível criar a pasta " + pasta_ + "arquivo/"}};
  for (const auto& k : casos) {
    // One wrong value per run, the rest at their defaults, so the error can come from that check
    // alone.
    const TExecucao r = Rodar({{k.alias, k.valor}});
    EXPECT_NE(r.erro.find(k.erro), std::string::npos) << k.alias << ": " << r.erro;
    EXPECT_TRUE(r.perguntas.empty()) << k.alias;
    EXPECT_EQ(Conteudo("INPES12.txt"), "velho") << k.alias;
  }
}

// Files already there: "Não" at the second question cancels everything,
// the first file included; "Sim" replaces the file asked about.
TEST_P(PrevPrivTela, PrevPrivTelaSubstituicao) {
  for (const char* n : {"INPES12.txt", "INFIFI12.txt", "INPRDE12.txt"}) std::ofstream(pasta_ + n) << "velho";
  auto& d = pl::TnRespostasDialogo::Instancia();
  d.Adicionar("INPES12.txt", "Sim");
  d.Adicionar("INFIFI12.txt", "Não");
  const TExecucao r = Rodar({{"pTipoArquivo", "4"}});
  EXPECT_EQ(r.erro, pl::erroMGravarcaoArquivoDestinoCancelada("INFIFI12.txt"));
  EXPECT_EQ(r.perguntas, (std::vector<std::string>{pl::infoMSubistituirArquivoDestino("INPES12.txt"),
                                                   pl::infoMSubistituirArquivoDestino("INFIFI12.txt")}));
  for (const char* n : {"INPES12.txt", "INFIFI12.txt", "INPRDE12.txt"}) EXPECT_EQ(Conteudo(n), "velho") << n;

  // Model 3 asks only about its own file.
  d.Limpar();
  d.Adicionar("INPRDE12.txt", "Sim");
  const TExecucao s = Rodar({{"pTipoArquivo", "3"}});
  EXPECT_EQ(s.erro, "");
  EXPECT_EQ(s.perguntas, std::vector<std::string>{pl::infoMSubistituirArquivoDestino("INPRDE12.txt")});
  // Header and trailer alone, as no events were calculated in this fixture; the old text is gone.
  EXPECT_EQ(Linhas("INPRDE12.txt").size(), 2u);
  EXPECT_EQ(Conteudo("INPES12.txt"), "velho");
}

#ifndef PREVPRIV_SEM_CONVERSOES
// Checks the conversions directly, with no database and no parameter, so one run per program is
// enough. A source that defines PREVPRIV_SEM_CONVERSOES before the include leaves this test out.
TEST(PrevPrivConversoes, IndicadorIRETabelas) {
  using staffdesk::TDadosCadastrais;
  const pl::TDateTime jan21 = pl::EncodeDate(2021, 1, 1);
  // Control form 1 goes by age at the competence: at limit 21, one day of birth separates S from
  // N.
  EXPECT_EQ(TDadosCadastrais::IndicadorIR(1, 21, pl::EncodeDate(2000, 1, 2), jan21), "S");
  EXPECT_EQ(TDadosCadastrais::IndicadorIR(1, 21, pl::EncodeDate(2000, 1, 1), jan21), "N");
  // Control form 2 lasts to the end of the year in which the limit is reached: born in June 2000,
  // the dependant turns 21 in June 2021, still counts in December 2021 and no longer in January
  // 2022.
  EXPECT_EQ(TDadosCadastrais::IndicadorIR(2, 21, pl::EncodeDate(2000, 6, 1), pl::EncodeDate(2021, 12, 1)), "S");
  EXPECT_EQ(TDadosCadastrais::IndicadorIR(2, 21, pl::EncodeDate(2000, 6, 1), pl::EncodeDate(2022, 1, 1)), "N");
  namespace pp = staffdesk::prevpriv;
  EXPECT_EQ(pp::Nacionalidade(0), 17);
  EXPECT_EQ(pp::Nacionalidade(20), 0);
  EXPECT_EQ(pp::PaisOrigem(1058), 1);
  EXPECT_EQ(pp::PaisOrigem(-1), 17);
  // An unlisted country code falls back to 1, the same result as 1058, while a negative one gives
  // 17.
  EXPECT_EQ(pp::PaisOrigem(555), 1);
  EXPECT_EQ(pp::RetornaCausa(0), 0);
  EXPECT_EQ(pp::RetornaCausa(5), 9);
  EXPECT_EQ(pp::RetornaCausa(99), 6);
  EXPECT_EQ(pp::RetornaCausa(-3), 0);
  EXPECT_EQ(pp::TipoEvento(3, "01.01"), "D");
  // The fund's structures win over the event type: types 1 and 2 both give T under them, while
  // type 3 under an ordinary structure gives D.
  EXPECT_EQ(pp::TipoEvento(1, "97.10.21"), "T");
  EXPECT_EQ(pp::TipoEvento(2, "97.10.22"), "T");
  EXPECT_EQ(pp::RetornaTipoLog("avenida"), "AV");
  // The match ignores case, as the lower-case "avenida" shows, and a street type without an
  // abbreviation comes back unchanged.
  EXPECT_EQ(pp::RetornaTipoLog("Travessa"), "Travessa");
  // The last argument decides which flag counts: the second one has effect with 20 but not with 1,
  // and the third has effect with 7.
  EXPECT_EQ(staffdesk::TDadosProventosDescontos::Incidencia(0, 1, 0, 20), "S");
  EXPECT_EQ(staffdesk::TDadosProventosDescontos::Incidencia(0, 1, 0, 1), "N");
  EXPECT_EQ(staffdesk::TDadosProventosDescontos::Incidencia(0, 0, 1, 7), "S");
}
#endif

}  // namespace teste_prevpriv
