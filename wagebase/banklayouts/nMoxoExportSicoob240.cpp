#include "wagebase/banklayouts/nMoxoExportSicoob240.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Sicoob CNAB-240";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Codigo, "NumeroContrato"},
       {103, 132, K::Literal, "NomeBanco", "BANCO SICOOB"},
       {164, 171, K::Literal, "VersaoDensidade", "08701600"},
       {172, 228, K::Brancos, "Brancos"},
       {229, 230, K::Codigo, "IdentifServico"},
       {231, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoOperacao", "1C"},
       {33, 52, K::Codigo, "NumeroContrato"},
       {103, 142, K::Texto, "Mensagem"},
       {173, 177, K::Texto, "NumEnderEstab", {}, '0', true},
       {178, 192, K::Texto, "ComplEnderEstab"},
       {193, 212, K::Texto, "NomeMunic"},
       {213, 217, K::Texto, "Cep", {}, '0'},
       {218, 220, K::Texto, "CepComplemento", {}, '0'},
       {221, 222, K::Codigo, "SiglaEstado"},
       {223, 224, K::Literal, "FormaPagamento", "01"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{18, 20, K::Codigo, "CodigoCamara"},
       {155, 177, K::Zeros, "DataValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       febraban240::kFinalidadeDoc,
       febraban240::kFinalidadeTed,
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {226, 226, K::Literal, "Aviso", "0"},
       {227, 232, K::Literal, "CodigoUG", "000000"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

TnmoxUtilsExportSal CodigosDe(const TArqSal& dados, int idx) {
  const TRegE& r = dados.GetRegE(idx);
  TnmoxUtilsExportSal c;
  c.TipoConta = r.TipoConta;
  c.ValorCredito = r.ValorEvento;
  c.ValorTransfEletronica = dados.LimiarTed(r);
  c.TipoServico = r.TipoServico;
  c.TipoGeracao = r.Tipo;
  return c;
}

}  // namespace

std::string TnMoxoExportSicoob240::PegarTipoConta(const TArqSal& dados, int idx) {
  return CodigosDe(dados, idx).PegarCodigoOper();
}

std::string TnMoxoExportSicoob240::PegarCodigoCamera(const TArqSal& dados, int idx) {
  return CodigosDe(dados, idx).PegarCodigoCamera();
}

std::string TnMoxoExportSicoob240::PegarFinalidadeDoc(const TArqSal& dados, int idx) {
  // Without payslips: two blanks unless the payee is a DOC.
  return CodigosDe(dados, idx).PegarFinalidadeDoc();
}

std::string TnMoxoExportSicoob240::PegarFinalidadeTed(const TArqSal& dados, int idx) {
  return CodigosDe(dados, idx).PegarFinalidadeTed();
}

std::string TnMoxoExportSicoob240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "Sicoob240" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

std::string TnMoxoExportSicoob240::MensagemLote(const TArqSal& dados) const {
  std::string texto;
  if (!dados.DescrTipoServ.empty()) {
    texto = dados.DescrTipoServ;
  } else if (DataCompet > 0) {
    texto = FormatDateTime("mm/yyyy", DataCompet) + " " + UpperCase(DescrTipoCalc);
  } else {
    static const char* const kRotulos[] = {"SALARIOS",  "FERIAS",       "RESCISAO",
                                           "TERCEIROS", "INTERMITENTE", "RESILICAO"};
    for (int k = 0; k < 6; ++k) {
      if (GerarValor.find(static_cast<char>('1' + k)) == std::string::npos) continue;
      if (!texto.empty()) texto += "/";
      texto += kRotulos[k];
    }
  }
  return LimparAcentuacao(texto);
}

void TnMoxoExportSicoob240::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TnMoxoExportSicoob240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int tipoInscricao = TnmoxUtilsExportSal::PegarTipoInscricao(dados.TipoInscr);
  const std::string numeroInscricao =
      TnmoxUtilsExportSal::PegarNumeroInscricao(dados.TipoInscr, dados.InscrFederal, dados.CpfRespCno);
  const std::string digitoAgencia = dados.DigitoAgencia;
  const std::string mensagem = MensagemLote(dados);

  // One batch per operation code, in the order the codes first appear; a
  // payee is always written in the batch of its own code.
  struct Lote {
    std::string codigo;
    std::vector<int> favorecidos;
  };
  std::vector<Lote> lotes;
  {
    TnmoxUtilsExportSal registro;
    for (int i = 0; i < dados.TotalRegE(); ++i) {
      const std::string codigo = PegarTipoConta(dados, i);
      registro.TipoConta = dados.GetRegE(i).TipoConta;
      registro.ValorCredito = dados.GetRegE(i).ValorEvento;
      registro.ValorTransfEletronica = dados.LimiarTed(dados.GetRegE(i));
      if (!registro.EhCodOperJaImpressa()) lotes.push_back(Lote{codigo, {}});
      for (Lote& l : lotes)
        if (l.codigo == codigo) l.favorecidos.push_back(i);
    }
  }

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", digitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Txt("IdentifServico", dados.IdentifServico == 0 ? "  " : ComDigitos(dados.IdentifServico, 2));
    arq.Gravar(l);
  }

  int numeroLote = 0, totalRegB = 0;
  for (const Lote& lote : lotes) {
    ++numeroLote;
    int qtdRegLote = 0;
    const TRegE& abre = dados.GetRegE(lote.favorecidos.front());
    arq.SetFavorecido(abre.ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", numeroLote)
          .Num("TipoServico", abre.TipoServico)
          .Txt("FormaLancamento", lote.codigo)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", digitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Mensagem", mensagem)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumEnderEstab", dados.NumEnderEstab)
          .Txt("ComplEnderEstab", dados.ComplEnderEstab)
          .Txt("NomeMunic", dados.NomeMunic)
          .Txt("Cep", Copy(dados.CepEnderEstab, 1, 5))
          .Txt("CepComplemento", Copy(dados.CepEnderEstab, 6, 3))
          .Txt("SiglaEstado", dados.SiglaEstado);
      arq.Gravar(l);
    }
    for (int idx : lote.favorecidos) {
      const TRegE& r = dados.GetRegE(idx);
      arq.SetFavorecido(r.ChaveFavorecido);
      {
        ++qtdRegLote;
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", dados.CodigoBanco)
            .Num("Lote", numeroLote)
            .Num("Sequencia", qtdRegLote)
            .Txt("CodigoCamara", PegarCodigoCamera(dados, idx))
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Txt("DigitoAgencia", r.DigitoAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Txt("ChaveFavorecido", r.ChaveFavorecido)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Txt("FinalidadeDoc", PegarFinalidadeDoc(dados, idx))
            .Txt("FinalidadeTed", PegarFinalidadeTed(dados, idx));
        arq.Gravar(l);
      }
      {
        ++qtdRegLote;
        ++totalRegB;
        auto l = arq.Linha(SegmentoB());
        l.Num("CodigoBanco", dados.CodigoBanco)
            .Num("Lote", numeroLote)
            .Num("Sequencia", qtdRegLote)
            .Num("CpfFunc", r.CpfFunc)
            .Txt("Endereco", r.Logradouro + " " + r.Endereco)
            .Txt("NumeroEnder", r.NumeroEnder)
            .Txt("ComplEnder", r.ComplEnder)
            .Txt("Bairro", r.Bairro)
            .Txt("NomeMunic", r.NomeMunic)
            .Num("CEP", r.CEP)
            .Txt("SiglaEstado", r.SiglaEstado)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento);
        arq.Gravar(l);
      }
    }
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", numeroLote)
        .Num("QtdRegistros", qtdRegLote + 2)
        .Num("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", numeroLote)
        .Num("QtdRegistros", dados.TotalLinhas + totalRegB + 2 * numeroLote);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
