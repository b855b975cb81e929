#include "wagebase/banklayouts/nmoxOExportViacred.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/nMoxOExportCecred.h"

using namespace pl;

namespace {

using K = TnTipoCampo;

std::string ContaEmpresa(const TArqSal& dados) {
  return "banco " + std::to_string(dados.CodigoBanco) + ", agência " + std::to_string(dados.AgenciaEmpresa) +
         ", conta " + dados.CodigoConta + (dados.DigitoConta.empty() ? "" : "-" + dados.DigitoConta);
}

// The reason code goes into the file name: one holding a folder separator
// or a control character would put the file elsewhere or break its name.
void ConferirRazaoNoNome(const TArqSal& dados) {
  const bool invalido = std::any_of(dados.Razao.begin(), dados.Razao.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32;
  });
  if (invalido)
    throw Exception("O código de razão \"" + dados.Razao + "\" da conta bancária da empresa (" +
                    ContaEmpresa(dados) + ") não pode compor o nome do arquivo.");
}

// Header of the first layout: its length follows the reason code's.
TnRegistroLeiaute HeaderRazao(int tamanhoRazao) {
  if (tamanhoRazao == 0)
    return TnRegistroLeiaute("Header", 11,
                             {{1, 2, K::Literal, "CodigoRegistro", "1"},
                              {3, 10, K::Data, "DataGerac", "ddmmyyyy"},
                              {11, 11, K::Brancos, "Brancos"}});
  return TnRegistroLeiaute("Header", 11 + tamanhoRazao,
                           {{1, 2, K::Literal, "CodigoRegistro", "1"},
                            {3, 10, K::Data, "DataGerac", "ddmmyyyy"},
                            {11, 11, K::Brancos, "Brancos"},
                            {12, 11 + tamanhoRazao, K::Codigo, "Razao"}});
}

const TnRegistroLeiaute& HeaderEmpresa() {
  static const TnRegistroLeiaute r("Header", 14,
                                   {{1, 2, K::Literal, "CodigoRegistro", "1"},
                                    {3, 10, K::Data, "DataGerac", "ddmmyyyy"},
                                    {11, 11, K::Brancos, "Brancos"},
                                    {12, 14, K::Numero, "CodigoEmpresa"}});
  return r;
}

std::string Sufixo(const TArqSal& dados, TDateTime dataPgto) {
  return FormatDateTime("ddmmyyyy", dados.DataGerac) + "." + FormatDateTime("dd", dataPgto);
}

}  // namespace

std::string TmoxOExportViacred::NomeArquivo(const TArqSal& dados) const {
  ConferirRazaoNoNome(dados);
  return CaminhoArquivoLeiaute(PastaArq, "f00" + dados.Razao + Sufixo(dados, DataPgto));
}

void TmoxOExportViacred::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportViacred::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq("Viacred", NomeArquivo(dados), 0);
  arq.SetEmpresa(dados.CodigoEmpresa);
  const TnRegistroLeiaute header = HeaderRazao(static_cast<int>(dados.Razao.size()));
  {
    auto l = arq.Linha(header);
    l.Data("DataGerac", dados.DataGerac);
    if (!dados.Razao.empty()) l.Txt("Razao", dados.Razao);
    arq.Gravar(l);
  }
  GravarDetalhesCurtos(arq, dados);
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}

std::string TmoxOExportViacred2::NomeArquivo(const TArqSal& dados) const {
  ConferirRazaoNoNome(dados);
  std::string razao = dados.Razao;
  if (!ModoTeste()) {
    // The code is read as a number: digits only, as many as a whole number holds.
    const std::string t = Trim(dados.Razao);
    const bool numero = !t.empty() && t.size() <= 9 &&
                        std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!numero)
      throw Exception("O código de razão \"" + dados.Razao + "\" da conta bancária da empresa (" +
                      ContaEmpresa(dados) + ") não é um número; informe-o para gerar o arquivo Viacred.");
    razao = ComDigitos(std::stoll(t), 5);
  }
  return CaminhoArquivoLeiaute(PastaArq, "f" + razao + Sufixo(dados, DataPgto));
}

void TmoxOExportViacred2::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportViacred2::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq("Viacred2", NomeArquivo(dados), 0);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderEmpresa());
    // The last three digits of the company code.
    const int empresa = CodigoEmpresa < 0 ? -CodigoEmpresa : CodigoEmpresa;
    l.Data("DataGerac", dados.DataGerac).Num("CodigoEmpresa", empresa % 1000);
    arq.Gravar(l);
  }
  GravarDetalhesCurtos(arq, dados);
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
