// Sicredi, Sicoob and CEF 240-position salary credit files, against golden
// files written from the layout tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesCnab240Campos.h"
#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/nMoxoExportSicoob240.h"
#include "wagebase/banklayouts/nmoxOExportCEF240.h"
#include "wagebase/banklayouts/nmoxOExportSicredi240.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

// Company part of the fixture.
std::unique_ptr<TArqSal> Dados(int banco, const std::string& contrato) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = contrato;
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->IdentifServico = 12;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->Logradouro = "RUA DAS FLORES";
  d->NumEnderEstab = "100";
  d->ComplEnderEstab = "SALA 2";
  d->NomeMunic = "SAO LEOPOLDO";
  d->CepEnderEstab = "93010000";
  d->SiglaEstado = "RS";
  d->TotalLinhas = 2;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor, int banco = 0) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = banco ? banco : d.CodigoBanco;
  r.NumeroAgencia = 1234;
  r.DigitoAgencia = "1";
  r.NumeroConta = "11111";
  r.DigitoConta = "2";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.TipoServico = r.Tipo == "T" ? 20 : 30;
  r.Origem = r.Tipo == "F" ? "C" : "X";
  r.CEP = "90020000";
  r.SiglaEstado = "RS";
  d.TotalLinhas = d.TotalRegE() + 2;
  d.ValorTotal += valor;
  return r;
}

// The fixture of the golden files: two employees in a checking-account batch
// (one with an accented name, amounts with a third decimal) and a
// beneficiary with a savings account in another bank.
std::unique_ptr<TArqSal> DadosGolden(int banco, const std::string& contrato) {
  auto d = Dados(banco, contrato);
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  a.CpfFunc = 12345678909;
  a.Logradouro = "RUA";
  a.Endereco = "DAS PALMEIRAS";
  a.NumeroEnder = "25";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "PORTO ALEGRE";
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  b.Nome = "MARIA OLIVEIRA";
  b.DigitoAgencia = "";
  b.NumeroConta = "22222";
  b.DigitoConta = "";
  b.CpfFunc = 98765432100;
  b.Logradouro = "AV";
  b.Endereco = "BRASIL";
  b.NumeroEnder = "S/N";
  b.NomeMunic = "CANOAS";
  b.CEP = "92000000";
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00, 1);
  c.CodigoBenef = 1;
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.DigitoAgencia = "X";
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  c.CpfFunc = 11122233344;
  c.Logradouro = "RUA";
  c.Endereco = "XV DE NOVEMBRO";
  c.NumeroEnder = "1234";
  c.Bairro = "CENTRO";
  c.NomeMunic = "CURITIBA";
  c.CEP = "80020000";
  c.SiglaEstado = "PR";
  return d;
}

TnEnderecoEstabSicredi EnderecoEstab() {
  return {"RUA", "DAS FLORES", "100", "SALA 2", "CENTRO", "93010-000", "SÃO LEOPOLDO", "RS"};
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

class Leiautes240 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/cnab240.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  template <class T>
  void Configurar(T& e) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 1;
    e.GerarValor = "1;3";
  }
  std::string Sicredi(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    sicredi_ = std::make_unique<TmoxOExportSicredi240>();
    Configurar(*sicredi_);
    if (aviso) *aviso = &sicredi_->GetGerenteAviso();
    return sicredi_->GravarArquivo(d, EnderecoEstab());
  }
  std::string Sicoob(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    sicoob_ = std::make_unique<TnMoxoExportSicoob240>();
    Configurar(*sicoob_);
    if (aviso) *aviso = &sicoob_->GetGerenteAviso();
    return sicoob_->GravarArquivo(d);
  }
  std::string Cef(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    cef_ = std::make_unique<TmoxOExportCEF240>();
    Configurar(*cef_);
    if (aviso) *aviso = &cef_->GetGerenteAviso();
    return cef_->GravarArquivo(d);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportSicredi240> sicredi_;
  std::unique_ptr<TnMoxoExportSicoob240> sicoob_;
  std::unique_ptr<TmoxOExportCEF240> cef_;
};

struct Golden {
  const char* nome;
  int banco;
  const char* contrato;
  const char* arquivo;  // name written in the folder
  const CampoEsperado* campos;
  std::size_t totalCampos;
};

const Golden kGoldens[] = {
    {"Sicredi240", 748, "12", "120043.REM", kCamposSicredi, std::size(kCamposSicredi)},
    {"Sicoob240", 756, "123456", "Sicoob2400012.0001", kCamposSicoob, std::size(kCamposSicoob)},
    {"CEF240", 104, "654321", "CEF2400012.0001", kCamposCEF, std::size(kCamposCEF)},
};

TEST_F(Leiautes240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.nome);
    auto d = DadosGolden(g.banco, g.contrato);
    const std::string nome = g.banco == 748 ? Sicredi(*d) : g.banco == 756 ? Sicoob(*d) : Cef(*d);
    EXPECT_EQ(nome, pasta_ + "/" + g.arquivo);
    const std::string bytes = pl::LerArquivo(nome);
    const std::string golden =
        pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + g.nome + ".golden");
    EXPECT_EQ(bytes, golden);

    // Every line 240 bytes and CR LF, no BOM, nothing after the last CR LF.
    ASSERT_EQ(bytes.size() % 242, 0u);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    for (std::size_t i = 240; i < bytes.size(); i += 242) EXPECT_EQ(bytes.substr(i, 2), "\r\n") << i;
    EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off

    const std::vector<std::string> linhas = Linhas(bytes);
    ASSERT_EQ(linhas.size(), 12u);
    for (std::size_t k = 0; k < g.totalCampos; ++k) {
      const CampoEsperado& c = g.campos[k];
      EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
          << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
    }
    // The batch total is the sum of the cents written (100012 + 200012),
    // not the cents of the summed amounts (300025).
    EXPECT_EQ(Campo(linhas[6], 24, 41), "000000000000300024");
  }
}

TEST_F(Leiautes240, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no header-and-trailer file for the bank.
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.nome);
    auto d = Dados(g.banco, g.contrato);
    pl::TnAviso* aviso = nullptr;
    const std::string nome = g.banco == 748   ? Sicredi(*d, &aviso)
                             : g.banco == 756 ? Sicoob(*d, &aviso)
                                              : Cef(*d, &aviso);
    EXPECT_EQ(nome, "");
    EXPECT_EQ(ArquivosNaPasta(), 0);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

TEST_F(Leiautes240, MensagensDoArquivoGerado) {
  for (bool automatico : {false, true}) {
    pl::SetEhCalcAutoFolha(automatico);
    auto d = DadosGolden(756, "1");
    pl::TnAviso* aviso = nullptr;
    const std::string nome = Sicoob(*d, &aviso);
    const std::string texto = aviso->ParaTexto();
    EXPECT_EQ(texto.find("Arquivo gerado com sucesso") != std::string::npos, !automatico) << texto;
    EXPECT_NE(texto.find(nome), std::string::npos) << texto;
  }
}

TEST_F(Leiautes240, ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  struct Caso {
    const char* conta;
    int agencia;
    double valor;
    const char* trecho;
  } casos[] = {
      {"1234567890123", 1234, 10,
       "Segmento A, posições 30 a 41 (NumeroConta), favorecido F000002: o valor "
       "\"1234567890123\" não cabe em 12 posições."},
      {"11111", 123456, 10,
       "Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002: o valor "
       "\"123456\" não cabe em 5 posições."},
      {"11111", 1234, -5,
       "Segmento A, posições 120 a 134 (ValorEvento), favorecido F000002: o valor -5,00 é "
       "negativo"},
  };
  for (const Golden& g : kGoldens) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(g.nome) + " " + c.trecho);
      auto d = Dados(g.banco, g.contrato);
      Favorecido(*d, "F000001", 1, 10);
      TRegE& r = Favorecido(*d, "F000002", 1, c.valor);
      r.NumeroConta = c.conta;
      r.NumeroAgencia = c.agencia;
      const std::string anterior = pasta_ + "/" + g.arquivo;
      pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
      pl::TnAviso* aviso = nullptr;
      try {
        g.banco == 748 ? Sicredi(*d, &aviso) : g.banco == 756 ? Sicoob(*d, &aviso) : Cef(*d, &aviso);
        ADD_FAILURE() << "aceito";
      } catch (const pl::Exception& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
        EXPECT_EQ(msg.rfind("Leiaute ", 0), 0u) << msg;
      }
      EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
      EXPECT_EQ(ArquivosNaPasta(), 1);
      EXPECT_TRUE(aviso->IsEmpty());
      fs::remove(anterior);
    }
  }
}

// ---------------------------------------------------------------- Sicredi

TEST_F(Leiautes240, SicrediUmLotePorMudancaDeFormaDeLancamento) {
  auto d = Dados(748, "12");
  for (int tipo : {1, 1, 2, 1}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicredi(*d)));
  // header, [H A B A B T], [H A B T], [H A B T], trailer
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(Campo(l[1], 4, 7) + Campo(l[1], 12, 13), "000101");
  EXPECT_EQ(Campo(l[7], 4, 7) + Campo(l[7], 12, 13), "000205");
  EXPECT_EQ(Campo(l[11], 4, 7) + Campo(l[11], 12, 13), "000301");
  EXPECT_EQ(Campo(l[5], 9, 13), "00004");  // second payee's segment B
  EXPECT_EQ(Campo(l[8], 9, 13), "00001");  // the sequence restarts
  EXPECT_EQ(Campo(l[15], 18, 29), "000003000016");
}

TEST_F(Leiautes240, SicrediLoteDoTipo3ECamaraSeguemRegrasDiferentes) {
  struct Caso {
    double valor, limiar;
    const char* chave;
    const char* camara;
  } casos[] = {
      {1000, 1000, "41", "018"},
      {999.99, 1000, "03", "700"},
      {50, 0, "41", "700"},  // threshold 0: a "41" batch, yet the DOC clearing house
  };
  for (const Caso& c : casos) {
    auto d = Dados(748, "12");
    d->ValorTransfEletronica = c.limiar;
    // The threshold decides only while DOC existed (up to 29/02/2024).
    Favorecido(*d, "F000001", 3, c.valor).DataPgto = pl::EncodeDate(2024, 2, 29);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicredi(*d)));
    EXPECT_EQ(Campo(l[1], 12, 13), c.chave) << c.valor << " " << c.limiar;
    EXPECT_EQ(Campo(l[2], 18, 20), c.camara) << c.valor << " " << c.limiar;
  }
}

TEST_F(Leiautes240, SicrediNomeDoArquivo) {
  struct Caso {
    bool teste;
    const char* contrato;
    pl::TDateTime data;
    const char* nome;
  } casos[] = {
      {false, "12", pl::EncodeDate(2026, 3, 4), "12004300.REM"},
      {false, "12345", pl::EncodeDate(2026, 3, 4), "12340400.REM"},
      {true, "12", pl::EncodeDate(2026, 10, 9), "12009O.REM"},
      {false, "123", pl::EncodeDate(2026, 12, 31), "12331D00.REM"},
  };
  for (const Caso& c : casos) {
    pl::SetModoTeste(c.teste);
    auto d = Dados(748, c.contrato);
    d->DataGerac = c.data;
    TmoxOExportSicredi240 e;
    e.PastaArq = pasta_ + "\\";
    EXPECT_EQ(e.NomeArquivo(*d), pasta_ + "/" + c.nome);
  }
  EXPECT_EQ(TmoxOExportSicredi240::PegarMes(pl::EncodeDate(2026, 11, 1)), "N");
  EXPECT_EQ(TmoxOExportSicredi240::PegarMes(pl::EncodeDate(2026, 9, 1)), "9");
}

TEST_F(Leiautes240, SicrediSequenciaUmNaConfiguracaoDeDataFixa) {
  auto d = Dados(748, "12");
  Favorecido(*d, "F000001", 1, 10);  // a file is written only with a payee
  pl::nConfig().SetValor("EhDataFixa", "1");
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicredi(*d)));
  pl::nConfig().LimparValores();
  EXPECT_EQ(Campo(l[0], 158, 163), "000001");
}

TEST_F(Leiautes240, SicrediRazaoEmBrancoTerminaOSegmentoBEmBrancos) {
  for (const char* razao : {"   ", "X"}) {
    auto d = Dados(748, "12");
    d->Razao = pl::Trim(razao);
    Favorecido(*d, "F000001", 1, 10);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicredi(*d)));
    EXPECT_EQ(Campo(l[3], 227, 240), std::string(razao) == "X" ? "00000000000000" : std::string(14, ' '));
  }
}

// ---------------------------------------------------------------- Sicoob

TEST_F(Leiautes240, SicoobCadaFavorecidoNoLoteDoSeuCodigo) {
  // Codes "01", "41", "01": the third payee goes back to the "01" batch.
  auto d = Dados(756, "1");
  d->ValorTransfEletronica = 100;
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 3, 200);
  Favorecido(*d, "F000003", 1, 30);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicoob(*d)));
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[1], 12, 13), "01");
  EXPECT_EQ(Campo(l[2], 74, 80), "F000001");
  EXPECT_EQ(Campo(l[4], 74, 80), "F000003");
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000004000");
  EXPECT_EQ(Campo(l[7], 4, 7) + Campo(l[7], 12, 13), "000241");
  EXPECT_EQ(Campo(l[8], 74, 80), "F000002");
  EXPECT_EQ(Campo(l[8], 18, 20), "018");
  // TED purpose at 220-224 (P011), DOC purpose 218-219 blank, 217 and 225 blank.
  EXPECT_EQ(Campo(l[8], 217, 225), "   00004 ");
  EXPECT_EQ(Campo(l[10], 18, 41), "000004000000000000020000");
  EXPECT_EQ(Campo(l[11], 18, 29), "000002000012");
}

TEST_F(Leiautes240, SicoobDoisLotesDeDoisFavorecidos) {
  auto d = Dados(756, "1");
  for (int tipo : {1, 2, 1, 2}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicoob(*d)));
  ASSERT_EQ(l.size(), 14u);
  for (int lote : {0, 6}) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Campo(l[lote + 2 + k], 9, 13), "0000" + std::to_string(k + 1));
    EXPECT_EQ(Campo(l[lote + 6], 18, 23), "000006");
  }
  EXPECT_EQ(Campo(l[13], 18, 29), "000002000014");
}

TEST_F(Leiautes240, SicoobDocComLimiarZeroFicaDoc) {
  // Paid on the last day of DOC (29/02/2024).
  auto d = Dados(756, "1");
  Favorecido(*d, "F000001", 3, 5000).DataPgto = pl::EncodeDate(2024, 2, 29);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Sicoob(*d)));
  EXPECT_EQ(Campo(l[1], 12, 13), "03");
  EXPECT_EQ(Campo(l[2], 18, 20), "700");
  // DOC purpose at 218-219 (P005), TED purpose 220-224 blank.
  EXPECT_EQ(Campo(l[2], 217, 225), " 06      ");
}

TEST_F(Leiautes240, SicoobMensagemDoLote) {
  TnMoxoExportSicoob240 e;
  auto d = Dados(756, "1");
  e.GerarValor = "1;3";
  EXPECT_EQ(e.MensagemLote(*d), "SALARIOS/RESCISAO");
  e.GerarValor = "";
  EXPECT_EQ(e.MensagemLote(*d), "");
  e.DataCompet = pl::EncodeDate(2026, 2, 1);
  e.DescrTipoCalc = "Folha mensal";
  EXPECT_EQ(e.MensagemLote(*d), "02/2026 FOLHA MENSAL");
  d->DescrTipoServ = "Pagamento de salários";
  EXPECT_EQ(e.MensagemLote(*d), "Pagamento de salarios");
}

// ---------------------------------------------------------------- CEF

TEST_F(Leiautes240, CefVersao041DaRazao) {
  auto d = Dados(104, "654321");
  d->Razao = "123456041";
  Favorecido(*d, "F000001", 3, 10).DataPgto = pl::EncodeDate(2024, 2, 29);  // the last day of DOC
  Favorecido(*d, "F000002", 1, 20);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Cef(*d)));
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(Campo(l[1], 12, 16), "03041");
  EXPECT_EQ(Campo(l[1], 39, 44), "561234");
  EXPECT_EQ(Campo(l[1], 143, 222),
            "RUA DAS FLORES                00100SALA 2         SAO LEOPOLDO        93010000RS");
  EXPECT_EQ(Campo(l[2], 18, 20), "700");
  EXPECT_EQ(Campo(l[2], 155, 177), std::string(23, '0'));
  EXPECT_EQ(Campo(l[2], 218, 219), "06");
  EXPECT_EQ(Campo(l[6], 18, 20), "000");
  EXPECT_EQ(Campo(l[6], 74, 79), "000002");  // the payment number runs on
  EXPECT_EQ(Campo(l[6], 9, 13), "00001");    // the sequence restarts
}

TEST_F(Leiautes240, CefRazaoComLetrasNosCamposNumericosERecusada) {
  // The batch version (14-16) and the agreement parts (39-44) are numeric:
  // a name in RAZAO stops the run, naming the field and the company, and
  // leaves no file.
  struct Caso {
    const char* razao;
    const char* erro;
  } casos[] = {
      {"COMERCIAL", "Leiaute CEF CNAB-240, Header de lote, posições 14 a 16 (VersaoLote), empresa 12: o valor "
                    "\"IAL\" não é um número. Arquivo não gerado."},
      {"12A4 6030", "Header de lote, posições 41 a 44 (ParteQuatroDigitos), empresa 12: o valor \"12A4\""},
      {"1234X6030", "Header de lote, posições 39 a 40 (ParteDoisDigitos), empresa 12: o valor \"X6\""},
  };
  for (const Caso& c : casos) {
    auto d = Dados(104, "1");
    d->CodigoEmpresa = 12;
    d->Razao = c.razao;
    Favorecido(*d, "F000001", 1, 10);
    std::string msg;
    try {
      Cef(*d);
    } catch (const pl::Exception& e) {
      msg = e.what();
    }
    EXPECT_NE(msg.find(c.erro), std::string::npos) << msg;
    EXPECT_EQ(ArquivosNaPasta(), 0) << c.razao;
  }
}

TEST_F(Leiautes240, CefTiposUmQuatroESeteNoMesmoLote) {
  auto d = Dados(104, "1");
  for (int tipo : {1, 4, 7}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
  d->GetRegE(2).SiglaEstado = "";
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Cef(*d)));
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(Campo(l[8], 18, 23), "000008");
  EXPECT_EQ(Campo(l[7], 126, 127), "  ");
  EXPECT_EQ(Campo(l[2], 93, 93) + Campo(l[4], 93, 93) + Campo(l[6], 93, 93), "100");
}

}  // namespace

namespace {

TEST(Leiautes240Nomes, PastaComOuSemBarraECodigosComAoMenosQuatroDigitos) {
  for (const char* pasta : {"/tmp/remessas", "/tmp/remessas/", "\\tmp\\remessas\\"}) {
    TnMoxoExportSicoob240 s;
    s.PastaArq = pasta;
    s.CodigoEmpresa = 12345;
    s.CodigoEstab = 123;
    EXPECT_EQ(s.NomeArquivo(), "/tmp/remessas/Sicoob24012345.0123") << pasta;
    TmoxOExportCEF240 c;
    c.PastaArq = pasta;
    c.CodigoEmpresa = 7;
    c.CodigoEstab = 12345;
    EXPECT_EQ(c.NomeArquivo(), "/tmp/remessas/CEF2400007.12345") << pasta;
  }
}

}  // namespace
