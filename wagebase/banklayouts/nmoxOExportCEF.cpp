#include "wagebase/banklayouts/nmoxOExportCEF.h"

#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 150;
constexpr const char* kLeiaute = "CEF 150 posições";

// clang-format off
const TnRegistroLeiaute& RegistroALongo() {
  static const TnRegistroLeiaute r("Registro A", kTamanho,
      {{1, 2, K::Literal, "CodigoRegistro", "A1"},
       {3, 22, K::Texto, "NumeroContrato"},
       {23, 42, K::Texto, "NomeEmpresa"},
       {43, 45, K::Numero, "CodigoBanco"},
       {46, 65, K::Literal, "NomeBanco", "CEF"},
       {66, 73, K::Data, "DataGerac", "yyyymmdd"},
       {74, 79, K::Numero, "NumeroSeqArq"},
       {80, 81, K::Codigo, "VersaoLeiaute"},
       {82, 98, K::Texto, "DescrTipoServ"},
       {99, 102, K::Numero, "AgenciaEmpresa"},
       {103, 113, K::Codigo, "ContaEmpresa"},
       {114, 114, K::Texto, "DigitoConta"},
       {115, 116, K::Literal, "Fixo", "PP"},
       {117, 143, K::Brancos, "Brancos"},
       {144, 149, K::Zeros, "Sequencia"},
       {150, 150, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& RegistroACurto() {
  static const TnRegistroLeiaute r("Registro A", kTamanho,
      {{1, 2, K::Literal, "CodigoRegistro", "A1"},
       {3, 22, K::Texto, "NumeroContrato"},
       {23, 42, K::Texto, "NomeEmpresa"},
       {43, 45, K::Numero, "CodigoBanco"},
       {46, 65, K::Literal, "NomeBanco", "CEF"},
       {66, 73, K::Data, "DataGerac", "yyyymmdd"},
       {74, 79, K::Numero, "NumeroSeqArq"},
       {80, 81, K::Codigo, "VersaoLeiaute"},
       {82, 98, K::Texto, "DescrTipoServ"},
       {99, 150, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& RegistroE() {
  static const TnRegistroLeiaute r("Registro E", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "E"},
       {2, 26, K::Codigo, "ChaveFavorecido"},
       {27, 30, K::Numero, "NumeroAgencia"},
       {31, 44, K::Codigo, "ContaFavorecido"},
       {45, 52, K::Data, "DataPgto", "yyyymmdd"},
       {53, 67, K::Credito, "ValorEvento"},
       {68, 69, K::Literal, "Moeda", "03"},
       {70, 129, K::Texto, "Nome"},
       {130, 135, K::Codigo, "Sequencia"},
       {136, 143, K::Brancos, "Brancos"},
       {144, 149, K::Codigo, "SequenciaRegistro"},
       {150, 150, K::Codigo, "CodigoMovimento"}});
  return r;
}

const TnRegistroLeiaute& RegistroZLongo() {
  static const TnRegistroLeiaute r("Registro Z", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "Z"},
       {2, 7, K::Numero, "TotalLinhas"},
       {8, 24, K::Numero, "ValorTotal"},
       {25, 143, K::Brancos, "Brancos"},
       {144, 149, K::Numero, "SequenciaRegistro"},
       {150, 150, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& RegistroZCurto() {
  static const TnRegistroLeiaute r("Registro Z", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "Z"},
       {2, 7, K::Numero, "TotalLinhas"},
       {8, 24, K::Zeros, "Zeros"},
       {25, 41, K::Numero, "ValorTotal"},
       {42, 150, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

// Zeros on the left up to the width; a longer value stays whole, so that
// the field it goes into refuses it instead of cutting it.
std::string Zeros(const std::string& s, std::size_t largura) {
  return s.size() >= largura ? s : std::string(largura - s.size(), '0') + s;
}

}  // namespace

TnVersaoLeiauteCEF TmoxOExportCEF::Versaolayout(std::string_view razao) {
  if (razao == "04 SIDEC") return TnVersaoLeiauteCEF::SIDEC04;
  if (razao == "04 NSGD") return TnVersaoLeiauteCEF::NSGD04;
  if (razao == "05 SIDEC") return TnVersaoLeiauteCEF::SIDEC05;
  if (razao == "05 NSGD") return TnVersaoLeiauteCEF::NSGD05;
  return TnVersaoLeiauteCEF::Outra;
}

std::string TmoxOExportCEF::DescVersaolayout(TnVersaoLeiauteCEF versao) {
  return versao == TnVersaoLeiauteCEF::SIDEC05 || versao == TnVersaoLeiauteCEF::NSGD05 ? "05" : "04";
}

std::string TmoxOExportCEF::GetCodigoOperEmpresa(int tipoConta) { return tipoConta == 1 ? "022" : "003"; }

std::string TmoxOExportCEF::CodigoOper(int tipoConta) {
  switch (tipoConta) {
    case 1:
      return "001";
    case 2:
      return "013";
    case 4:
      return "037";
    case 5:
      return "023";
    default:
      return "000";
  }
}

std::string TmoxOExportCEF::ContaEmpresa(TnVersaoLeiauteCEF versao, const TArqSal& dados) {
  switch (versao) {
    case TnVersaoLeiauteCEF::SIDEC04:
      return GetCodigoOperEmpresa(dados.TipoConta) + Zeros(dados.CodigoConta, 8);
    case TnVersaoLeiauteCEF::SIDEC05:
      return GetCodigoOperEmpresa(dados.TipoConta) + " " + Zeros(dados.CodigoConta, 7);
    default:
      return Zeros(dados.CodigoConta, 11);
  }
}

std::string TmoxOExportCEF::ContaFavorecido(TnVersaoLeiauteCEF versao, const TRegE& r) {
  const std::string digito = DigitoOuBranco(r.DigitoConta);
  switch (versao) {
    case TnVersaoLeiauteCEF::NSGD04:
      return Zeros(r.NumeroConta, 11) + digito + "  ";
    case TnVersaoLeiauteCEF::SIDEC05:
      return CodigoOper(r.TipoConta) + "  " + Zeros(r.NumeroConta, 8) + digito;
    case TnVersaoLeiauteCEF::NSGD05:
      return Zeros(r.NumeroConta, 13) + digito;
    default:  // 04 SIDEC and the fallback
      return CodigoOper(r.TipoConta) + Zeros(r.NumeroConta, 8) + digito + "  ";
  }
}

std::string TmoxOExportCEF::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq, "CEF" + ComDigitos(CodigoEmpresa, 4) + ".rem");
}

void TmoxOExportCEF::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  // No payee bank field: a payee of another bank cannot be paid by this file.
  GetGerarSalario().SemBancoFavorecido = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportCEF::GravarArquivo(const TArqSal& dados) {
  const TnVersaoLeiauteCEF versao = Versaolayout(dados.Razao);
  const bool longo = Length(dados.NumeroContrato) == 12;
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);

  {
    auto l = arq.Linha(longo ? RegistroALongo() : RegistroACurto());
    l.Txt("NumeroContrato", dados.NumeroContrato)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("CodigoBanco", dados.CodigoBanco)
        .Data("DataGerac", dados.DataGerac)
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Txt("VersaoLeiaute", DescVersaolayout(versao))
        .Txt("DescrTipoServ", dados.DescrTipoServ);
    if (longo) {
      l.Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("ContaEmpresa", ContaEmpresa(versao, dados))
          .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta));
    }
    arq.Gravar(l);
  }

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    FCodigoOper = CodigoOper(r.TipoConta);
    arq.SetFavorecido(r.ChaveFavorecido);
    const std::string sequencia = longo ? ComDigitos(i + 1, 6) : std::string(6, ' ');
    auto l = arq.Linha(RegistroE());
    l.Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("ContaFavorecido", ContaFavorecido(versao, r))
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento)
        .Txt("Nome", r.Nome)
        .Txt("Sequencia", sequencia)
        .Txt("SequenciaRegistro", sequencia)
        .Txt("CodigoMovimento", longo ? "0" : "2");
    arq.Gravar(l);
  }

  // The total is the sum of the cents written in the records E.
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(longo ? RegistroZLongo() : RegistroZCurto());
    l.Num("TotalLinhas", dados.TotalLinhas).Num("ValorTotal", arq.CentavosArquivo());
    if (longo) l.Num("SequenciaRegistro", dados.TotalRegE() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
