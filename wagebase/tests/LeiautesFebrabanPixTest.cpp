// FEBRABAN 240-position salary credit file with PIX credits.
#include "LeiautesFebrabanPixCampos.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nMoxOExportFebrabanPix240.h"

namespace credito8 {
namespace {

class FebrabanPix : public LeiautesCredito8 {
 protected:
  // The file name does not identify the company, so an earlier file is
  // replaced only when the user agrees; these cases agree.
  void SetUp() override {
    LeiautesCredito8::SetUp();
    pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  }
  std::string Gerar(const TArqSal& d, int formaLancamento = 1, int nsa = 0) {
    e_ = std::make_unique<TMoxOExportFebrabanPix240>();
    e_->PastaArq = pasta_;
    e_->FormaLancamento = formaLancamento;
    e_->NSA = nsa;
    return e_->GravarArquivo(d);
  }
  std::vector<std::string> Arquivo(const TArqSal& d, int formaLancamento = 1) {
    return Linhas(pl::LerArquivo(Gerar(d, formaLancamento)));
  }
  // The golden fixture: three PIX payees, the second in its own batch "46".
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = Dados(341);
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    a.TipoPix = 1;
    a.TipoChavePix = "5";
    TRegE& b = Favorecido(*d, "F000456", 2, 2000.125);
    b.CodigoBanco = 237;
    b.CodigoISPB = "60746948";
    b.NumeroAgencia = 4321;
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "MARIA OLIVEIRA";
    b.CpfFunc = 98765432100;
    b.TipoPix = 2;
    b.TipoChavePix = "02";
    b.ChavePix = "maria@exemplo.com.br";
    TRegE& c = Favorecido(*d, "P000123", 1, 500.00);
    c.CodigoBanco = 1;
    c.CodigoISPB = "00000000";
    c.NumeroAgencia = 555;
    c.NumeroConta = "333333";
    c.DigitoConta = "9";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    c.TipoPix = 1;
    c.TipoChavePix = "3";
    c.ChavePix = "+5511999998888";
    return d;
  }
  std::unique_ptr<TMoxOExportFebrabanPix240> e_;
};

TEST_F(FebrabanPix, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Gerar(*d, 2, 12);
  EXPECT_EQ(nome, pasta_ + "/FEBRABANPIX0503.txt");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("FebrabanPix240.golden"));
  ConferirForma(bytes, 240);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  ConferirCampos(l, kCamposFebrabanPix, std::size(kCamposFebrabanPix));
  // Batch total from the cents written (100012 + 50000), not from the sum.
  EXPECT_EQ(Campo(l[6], 24, 41), "000000000000150012");
}

TEST_F(FebrabanPix, ArredondamentoMeioParaOParNoProdutoDouble) {
  struct Caso {
    double valor;
    const char* centavos;
  } casos[] = {{0.125, "000000000000012"}, {0.135, "000000000000014"}, {1.005, "000000000000100"},
               {1234.5, "000000000123450"}};
  for (const Caso& c : casos) {
    auto d = Dados(341);
    Favorecido(*d, "F000001", 1, c.valor);
    const auto l = Arquivo(*d);
    EXPECT_EQ(Campo(l[2], 120, 134), c.centavos) << c.valor;
    EXPECT_EQ(Campo(l[2], 163, 177), c.centavos) << c.valor;
    EXPECT_EQ(Campo(l[4], 24, 41), std::string("000") + c.centavos) << c.valor;
  }
  // Two payees of 0.125: details 12 and 12, trailer 24 (not 25).
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 0.125);
  Favorecido(*d, "F000002", 1, 0.125);
  EXPECT_EQ(Campo(Arquivo(*d)[6], 24, 41), "000000000000000024");
}

TEST_F(FebrabanPix, SemFavorecidoEUmFavorecido) {
  // No payee: no remittance, so no file and no notice.
  auto d = Dados(341);
  EXPECT_EQ(Gerar(*d), "");
  EXPECT_EQ(ArquivosNaPasta(), 0);
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());

  Favorecido(*d, "F000001", 1, 10);
  auto l = Arquivo(*d);
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(Campo(l[4], 18, 41), "000004000000000000001000");
  EXPECT_EQ(Campo(l[5], 18, 29), "000001000006");
  const std::string texto = e_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(pasta_ + "/FEBRABANPIX0503.txt"), std::string::npos) << texto;
}

TEST_F(FebrabanPix, NoCalculoAutomaticoSoAConfirmacao) {
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10);
  const std::string nome = Gerar(*d);
  const std::string texto = e_->GetGerenteAviso().ParaTexto();
  EXPECT_EQ(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(FebrabanPix, CadaFavorecidoNoLoteDaSuaFormaEServico) {
  // An employee, a third party, an employee: the third payee joins the
  // first batch (salaries, "3045"), not the open one (the suppliers'
  // service of the third party, "2045"). Every record of a batch is
  // numbered, 1, 2, 3...
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "T000002", 1, 10);
  Favorecido(*d, "F000003", 1, 10);
  auto l = Arquivo(*d);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[1], 4, 13), "00011C3045");
  EXPECT_EQ(Campo(l[2], 9, 14) + Campo(l[2], 44, 50), "00001AFAVOREC");
  EXPECT_EQ(Campo(l[3], 9, 14), "00002B");
  EXPECT_EQ(Campo(l[4], 9, 14) + Campo(l[4], 55, 61), "00003AF000003");
  EXPECT_EQ(Campo(l[5], 9, 14), "00004B");
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000002000");
  EXPECT_EQ(Campo(l[7], 4, 13), "00021C2045");
  EXPECT_EQ(Campo(l[8], 9, 14) + Campo(l[8], 55, 61), "00001AT000002");
  EXPECT_EQ(Campo(l[9], 9, 14), "00002B");
  EXPECT_EQ(Campo(l[10], 18, 41), "000004000000000000001000");
  EXPECT_EQ(Campo(l[11], 18, 29), "000002000012");

  // A salary is a salary whatever the account type (G025: 30): employees
  // with account types 1, 3, 2 and 4 share one batch "3045".
  auto tipos = Dados(341);
  Favorecidos(*tipos, {1, 3, 2, 4});
  l = Arquivo(*tipos);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[1], 10, 13), "3045");
  EXPECT_EQ(Campo(l[10], 18, 23), "000010");
  EXPECT_EQ(Campo(l[11], 18, 29), "000001000012");
}

TEST_F(FebrabanPix, FormaDeLancamentoETipoDeServico) {
  struct Caso {
    int forma, tipoConta, tipoPix;
    const char* esperado;  // service type + form of posting of the batch header
  } casos[] = {
      // Every credit goes through the PIX clearing house: by account data it
      // is a PIX transfer ("45"); salaries to savings accounts are salaries.
      {1, 1, 1, "3045"}, {1, 2, 1, "3045"}, {1, 3, 0, "3045"}, {1, 4, 0, "3045"}, {1, 0, 0, "3045"},
      {2, 1, 1, "3045"}, {2, 2, 2, "3046"},
      {2, 4, 0, "3045"},  // first payee without PIX kind: a transfer by account data
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    Favorecido(*d, "F000001", c.tipoConta, 10).TipoPix = c.tipoPix;
    EXPECT_EQ(Campo(Arquivo(*d, c.forma)[1], 10, 13), c.esperado) << c.forma << " " << c.tipoConta;
  }
  // A third party is paid as a supplier (20), whatever its account type.
  for (int tipoConta : {1, 3}) {
    auto t = Dados(341);
    Favorecido(*t, "T000001", tipoConta, 10);
    EXPECT_EQ(Campo(Arquivo(*t)[1], 10, 13), "2045") << tipoConta;
  }
  // A later payee without PIX kind takes the code of the payee before it.
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10).TipoPix = 2;
  Favorecido(*d, "F000002", 1, 10).TipoPix = 0;
  const auto l = Arquivo(*d, 2);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Campo(l[1], 12, 13), "46");
}

TEST_F(FebrabanPix, TipoEChaveDoSegmentoB) {
  struct Caso {
    const char* tipo;
    const char* esperado;
  } casos[] = {{"1", "01 "}, {"2", "02 "}, {"02", "02 "}, {"3", "03 "}, {"4", "05 "}, {"5", "04 "},
               {"6", "   "}, {"X", "   "}, {"", "   "}, {"0", "   "}};
  for (const Caso& c : casos) EXPECT_EQ(TMoxOExportFebrabanPix240::TipoChavePix(c.tipo), c.esperado) << c.tipo;

  auto d = Dados(341);
  TRegE& a = Favorecido(*d, "F000001", 2, 10);
  a.TipoPix = 1;
  a.TipoChavePix = "5";
  a.ChavePix = "ignorada";
  TRegE& b = Favorecido(*d, "F000002", 4, 10);
  b.TipoPix = 1;
  b.TipoChavePix = "X";
  b.ChavePix = "chave@exemplo";
  const auto l = Arquivo(*d, 2);
  // Stored type 5, a random key (04): the payee's key as it stands.
  EXPECT_EQ(Campo(l[3], 15, 17), "04 ");
  EXPECT_EQ(Campo(l[3], 128, 226), pl::PreencherDireita("ignorada", 99));
  // The ISPB is the payee's bank's (Itaú), not the paying bank's.
  EXPECT_EQ(Campo(l[2], 178, 217), pl::PreencherDireita("000123456789096070119003", 40));
  EXPECT_EQ(Campo(l[4], 178, 201), "000123456789096070119002");
  // A key of no known type: paid by account data (05), the bank data (CPF,
  // ISPB, PIX account type) in the key's place, the ISPB at 233-240.
  EXPECT_EQ(Campo(l[5], 15, 17), "05 ");
  EXPECT_EQ(Campo(l[5], 128, 226), pl::PreencherDireita("000123456789096070119002", 99));
  EXPECT_EQ(Campo(l[5], 233, 240), "60701190");
  // No PIX registration at all: account data too, never blanks.
  auto semPix = Dados(341);
  Favorecido(*semPix, "F000001", 1, 10);
  EXPECT_EQ(Campo(Arquivo(*semPix)[3], 15, 17), "05 ");
}

TEST_F(FebrabanPix, CodigoDeInstrucaoETipoDeMovimento) {
  // Segment A 015-017 is the movement (type 0, instruction 00: inclusion),
  // whatever the CPF-validation setting: "001" is no movement code. The
  // batch header's 033-052 is the agreement code (G007), as in the file
  // header, whatever the account's instruction code.
  const std::string convenio = "CONV123" + std::string(13, ' ');
  struct Caso {
    const char* instrucao;
    const char* valida;
    std::string esperado;  // batch header 033-052 + segment A 015-017
  } casos[] = {{"1707", "1", convenio + "000"}, {"01707", "0", convenio + "000"}, {"1707 ", "", convenio + "000"},
               {"", "1", convenio + "000"}, {"1708", " 1", convenio + "000"}};
  for (const Caso& c : casos) {
    auto d = Dados(341);
    d->CodigoInstrucao = c.instrucao;
    d->ValidaCpfFuncionario = c.valida;
    Favorecido(*d, "F000001", 1, 10);
    const auto l = Arquivo(*d);
    EXPECT_EQ(Campo(l[1], 33, 52) + Campo(l[2], 15, 17), c.esperado) << c.instrucao;
    EXPECT_EQ(Campo(l[1], 33, 52), Campo(l[0], 33, 52)) << c.instrucao;
  }
}

TEST_F(FebrabanPix, NomeDoArquivoComOuSemSeparadorFinal) {
  auto d = Dados(341);
  TMoxOExportFebrabanPix240 e;
  for (const std::string& pasta : {std::string("C:\\Bancos"), std::string("C:\\Bancos\\")}) {
    e.PastaArq = pasta;
    EXPECT_EQ(e.NomeArquivo(*d), "C:/Bancos/FEBRABANPIX0503.txt") << pasta;
  }
  e.PastaArq = pasta_ + "/";
  EXPECT_EQ(e.NomeArquivo(*d), pasta_ + "/FEBRABANPIX0503.txt");
}

TEST_F(FebrabanPix, FalhaNoSegundoFavorecidoNaoDeixaArquivoEGuardaOAnterior) {
  const std::string anterior = pasta_ + "/FEBRABANPIX0503.txt";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10).NumeroConta = "1234567890123";
  const std::string msg = MensagemDe([&] { Gerar(*d); });
  EXPECT_NE(msg.find("Segmento A, posições 30 a 41 (NumeroConta), favorecido F000002: o valor "
                     "\"1234567890123\" não cabe em 12 posições."),
            std::string::npos)
      << msg;
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
}

TEST_F(FebrabanPix, ArquivoExistenteSoESubstituidoComSim) {
  const std::string anterior = pasta_ + "/FEBRABANPIX0503.txt";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  pl::TnRespostasDialogo::Instancia().Limpar();
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10);
  EXPECT_NE(MensagemDe([&] { Gerar(*d); }).find("não foi substituído"), std::string::npos);
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  Gerar(*d);
  EXPECT_EQ(Linhas(pl::LerArquivo(anterior)).size(), 6u);
}

TEST_F(FebrabanPix, TextoLongoCortadoChavePixLongaRecusada) {
  auto d = Dados(341);
  d->NomeEmpresa = std::string(40, 'E');
  d->NomeBanco = std::string(40, 'B');
  TRegE& r = Favorecido(*d, "F000001", 1, 10);
  r.Nome = std::string(35, 'N');
  auto l = Arquivo(*d);
  EXPECT_EQ(Campo(l[0], 73, 132), std::string(30, 'E') + std::string(30, 'B'));
  EXPECT_EQ(Campo(l[2], 44, 73), std::string(30, 'N'));
  fs::remove(pasta_ + "/FEBRABANPIX0503.txt");
  r.TipoPix = 1;
  r.TipoChavePix = "2";
  r.ChavePix = std::string(100, 'k');
  EXPECT_NE(MensagemDe([&] { Gerar(*d); }).find("Segmento B, posições 128 a 226 (ChavePix)"), std::string::npos);
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(FebrabanPix, EscolhidoPeloLeiauteZeroComAChaveDeConfiguracao) {
  pl::nConfig().SetValor("ExportarArquivoFebrabanPix", "1");
  EXPECT_NE(dynamic_cast<TMoxOExportFebrabanPix240*>(CriarExportadorSalario(33, 0).get()), nullptr);
  pl::SetEhHttpExe(true);
  EXPECT_EQ(
      MensagemDe([] { CriarExportadorSalario(33, 0); }),
      "Banco 33 não disponível para Exportação de Salários! O arquivo FEBRABAN PIX (Banco = 0) não é gerado "
      "pela interface web: gere-o pela linha de comando (folha run TnmoxDPExportSal).");
  pl::SetEhHttpExe(false);
  pl::nConfig().SetValor("ExportarArquivoFebrabanPix", "0");
  EXPECT_EQ(MensagemDe([] { CriarExportadorSalario(33, 0); }),
            "Banco 33 não disponível para Exportação de Salários!");
}

}  // namespace
}  // namespace credito8
