#include "wagebase/salarypayment/nMoxOExportBBHolerit.h"

#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/FileUtils.h"
#include "wagebase/salarypayment/MascaraTexto.h"
#include "wagebase/salarypayment/nMoxOEventosTotais.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using namespace pl;

namespace {

constexpr int kTamanhoLinha = 100;
constexpr int kMaxLinhasBloco = 99;  // the line number has two positions

// Refusals name the employee; nothing is ever cut to fit.
class Bloco {
 public:
  Bloco(int contrato, std::string nome) : contrato_(contrato), nome_(std::move(nome)) {}

  [[noreturn]] void Recusar(const std::string& campo, const std::string& valor, int largura) const {
    std::string quem = "funcionário " + std::to_string(contrato_);
    if (!Trim(nome_).empty()) quem += " (" + Trim(nome_) + ")";
    throw Exception("Holerite Banco do Brasil, " + quem + ": " + campo + " \"" + valor + "\" não cabe em " +
                    std::to_string(largura) + (largura == 1 ? " posição" : " posições") +
                    ". Arquivo não gerado.");
  }
  [[noreturn]] void NaoNumero(const std::string& campo, const std::string& valor) const {
    std::string quem = "funcionário " + std::to_string(contrato_);
    if (!Trim(nome_).empty()) quem += " (" + Trim(nome_) + ")";
    throw Exception("Holerite Banco do Brasil, " + quem + ": " + campo + " \"" + valor +
                    "\" não é um número. Arquivo não gerado.");
  }
  // A whole number zero-filled to the width.
  std::string Zeros(const std::string& campo, std::int64_t valor, int largura) const {
    const std::string t = std::to_string(valor);
    if (valor < 0 || Length(t) > largura) Recusar(campo, t, largura);
    return PreencherZeros(t, largura);
  }
  // A digit text read as a whole number.
  std::int64_t Numero(const std::string& campo, const std::string& texto) const {
    const std::string t = Trim(texto);
    bool ok = !t.empty() && t.size() <= 18;
    for (char ch : t)
      if (ch < '0' || ch > '9') ok = false;
    if (!ok) NaoNumero(campo, texto);
    return std::stoll(t);
  }
  // A value text right-aligned (blanks on the left) to the width.
  std::string Direita(const std::string& campo, const std::string& texto, int largura) const {
    if (Length(texto) > largura) Recusar(campo, texto, largura);
    return PreencherEsquerda(texto, largura);
  }
  std::string Valor(const std::string& campo, double valor, int largura) const {
    return Direita(campo, TextoValorHolerite(valor), largura);
  }
  std::string Esquerda(const std::string& campo, const std::string& texto, int largura) const {
    if (Length(texto) > largura) Recusar(campo, texto, largura);
    return PreencherDireita(texto, largura);
  }

 private:
  int contrato_;
  std::string nome_;
};

// The company account read as a whole number.
std::int64_t ContaDaEmpresa(const std::string& conta) {
  const std::string t = Trim(conta);
  bool ok = !t.empty() && t.size() <= 18;
  for (char ch : t)
    if (ch < '0' || ch > '9') ok = false;
  if (!ok)
    throw Exception("Holerite Banco do Brasil: a conta da empresa \"" + conta +
                    "\" não é um número inteiro. Arquivo não gerado.");
  return std::stoll(t);
}

std::string SemAcento(const std::string& s) { return LimparAcentuacao(s); }

// A free text cut to its first characters and blank-filled on the right.
std::string Cortado(const std::string& s, int largura) {
  return PreencherDireita(Copy(s, 1, largura), largura);
}

}  // namespace

std::string TextoValorHolerite(double valor) { return nFormatStr(kMascaraValorHolerite, valor); }

TmoxOExportBBHolerit::TmoxOExportBBHolerit(std::string path)
    : FPath(std::move(path)), FTotais(std::make_unique<TnMoxOEventosTotais>(toeCodigo)) {
  FTotais->SepararProvDesc = false;
}

TmoxOExportBBHolerit::~TmoxOExportBBHolerit() = default;

void TmoxOExportBBHolerit::Executar() {
  const bool arredCentHora =
      VarToIntDef(nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "ARRENDCENTHORA",
                                                  "CODIGOEMPRESA = " + IntToStr(CodigoEmpresa)),
                  0) == 1;
  TnMoxOEventosTotais& t = *FTotais;
  t.CalcMediaSal = static_cast<TnCalcMediaSal>(SalarioProf);
  t.TipoEvento = TipoEvento;
  t.DetPlanoSaude = DetPlanoSaude;
  if (Origem == ntOCalculo)
    t.ProcessarCalculo(CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo);
  else
    t.ProcessarFerias(CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, DataInicialFerias);
  MontarBloco(t, arredCentHora);
}

void TmoxOExportBBHolerit::MontarBloco(const TnMoxOEventosTotais& t, bool arredCentHora) {
  if (!t.TemFunc())
    throw Exception("Holerite Banco do Brasil, funcionário " + std::to_string(CodigoFuncContr) +
                    ": sem os dados do funcionário no " +
                    (Origem == ntOCalculo ? "período de cálculo " + std::to_string(CodigoPerCalculo)
                                          : std::string("recibo de férias")) +
                    " (cadastro, local, cargo ou salário). Arquivo não gerado.");
  const TnMoxMapFunc& f = t.MapFunc();
  const std::string nomeFunc = f.NomeFunc->AsString();
  const Bloco b(CodigoFuncContr, nomeFunc);
  const TDateTime compet = f.Compet->AsDateTime();
  const std::string cpf = LimparStrToInteger(f.CPFFunc->AsString());

  // Built apart and added only when complete, so a refusal adds nothing.
  std::vector<std::string> novas;
  if (FLinhas.empty()) {
    const Bloco arquivo(CodigoFuncContr, nomeFunc);
    novas.push_back(std::string(23, '0') + arquivo.Zeros("NumeroAgencia", NumeroAgencia, 4) +
                    arquivo.Zeros("NumeroConta", ContaDaEmpresa(NumeroConta), 11) + "EDO001" +
                    PreencherZeros(Copy(NumeroContrato, 1, 12), 12) +
                    arquivo.Zeros("SequenciaArquivo", SequenciaArquivo, 6) + "00315" + "00001" +
                    FormatDateTime("yyyy", compet) + FormatDateTime("mm", compet) + "00" +
                    FormatDateTime("ddmmyyyy", f.DataPgtoFolha->AsDateTime()) + Space(12));
  }
  const std::string codigo = b.Zeros("CodigoFuncContr", CodigoFuncContr, 6);

  std::vector<std::string> textos;  // 48 characters and the flag
  auto texto = [&](const std::string& t48, char flag) { textos.push_back(t48 + flag); };

  texto(Cortado(SemAcento(Copy(f.NomeEstab->AsString(), 1, 29) + " " + f.InscrFederal->AsString()), 48), '0');
  texto(Cortado(SemAcento("Demonstrativo Pagamento " + f.DescrTipoCalc->AsString()), 34) +
            " Comp:" + FormatDateTime("mm/yyyy", compet) + " ",
        '0');
  texto(Cortado(SemAcento(nomeFunc), 32) + " CPF:" + b.Direita("CPFFunc", cpf, 11), '0');
  texto("FUNCAO: " + Cortado(SemAcento(f.DescrCargo->AsString()), 28) +
            " CBO:" + b.Direita("CBO", Trim(f.CBO->AsString()), 6) + " ",
        '0');
  texto(Cortado("ADM:" + DateToStr(f.DataAdm->AsDateTime()) + " FILIAL:" + f.CodigoEstab->AsString() +
                    " LOCAL:" + f.DescrOrgan->AsString(),
                48),
        '1');
  texto("Ev  Descricao                     Refer    Valor", '0');

  for (const auto& ev : t.ListEventos()) {
    if (!(ev->ValorEvento > 0)) continue;
    const std::string refer =
        ev->ReferEvento == 0
            ? Space(6)
            : b.Direita("Referência do evento " + std::to_string(ev->CodigoEvento),
                        GetReferEvent(ev->CodigoProced, f.TipoQuebraCaixa->AsInteger(), ev->ReferEvento,
                                      ev->CodigoEstrut, std::to_string(ev->Referencia), "1",
                                      f.HoraCent->AsString(), arredCentHora, false, false, "0", "0"),
                        6);
    texto(b.Esquerda("Código do evento", std::to_string(ev->CodigoEvento), 4) +
              Cortado(SemAcento(ev->DescrEvento), 29) + refer +
              (ev->Detalhes.empty()
                   ? b.Valor("Valor do evento " + std::to_string(ev->CodigoEvento), ev->ValorEvento, 9)
                   : Space(9)),
          '0');
    for (const auto& det : ev->Detalhes) {
      texto((det->Sequencia == 0 ? Space(4) : b.Esquerda("Sequência", std::to_string(det->Sequencia), 4)) +
                Cortado(SemAcento(det->Descricao), 29) +
                b.Direita("Referência do detalhe", det->Referencia, 6) +
                (det->Valor == 0 ? Space(9) : b.Valor("Valor do detalhe", det->Valor, 9)),
            '0');
    }
  }

  texto("Prov: " + b.Valor("Proventos", RoundValor(t.ValorProvento + t.ValorVantagen, 2), 8) + Space(3) +
            "Desc: " + b.Valor("Descontos", RoundValor(t.ValorDesconto, 2), 8) + Space(4) +
            "Liq: " + b.Valor("Líquido", RoundValor(t.ValorLiquido, 2), 8),
        '1');
  for (const std::string& m : t.ListMensagem())
    if (!Trim(m).empty()) texto(Cortado(m, 48), '0');
  texto("Salario Base: " + b.Valor("Salário base", f.ValorSal->AsFloat(), 8) + Space(3) +
            "Sal Cont INSS: " + b.Valor("Salário de contribuição", t.BaseINSSTotal + t.BaseINSS13, 8),
        '0');
  texto("Base Calculo FGTS: " + b.Valor("Base do FGTS", t.BaseFGTSNorm + t.BaseFGTS13, 8) + Space(3) +
            "FGTS Mes: " + b.Valor("FGTS do mês", t.ValorFGTS, 8),
        '0');
  texto("Base Calculo IRRF: " + b.Valor("Base do IRRF", t.BaseIRRFNorm + t.BaseIRRFFerias + t.BaseIRRF13, 8) +
            Space(6) + "Dependentes: " + b.Zeros("Dependentes", t.DependIR, 2),
        '1');

  if (static_cast<int>(textos.size()) > kMaxLinhasBloco)
    b.Recusar("Quantidade de linhas do holerite", std::to_string(textos.size()), 2);

  novas.push_back(
      std::string(14, '0') + codigo + "00" + "1" +
      b.Zeros("NumeroAgencia", b.Numero("Agência do funcionário", f.NumeroAgencia->AsString()), 4) +
      b.Zeros("NumeroConta", b.Numero("Conta do funcionário", f.NumeroConta->AsString()), 11) +
      b.Zeros("Quantidade de linhas", static_cast<std::int64_t>(textos.size()), 2) +
      Cortado(SemAcento(nomeFunc), 40) + b.Zeros("CPFFunc", b.Numero("CPF", cpf.empty() ? "0" : cpf), 11) +
      Space(9));
  int linha = 0;
  for (const std::string& tx : textos) {
    ++linha;
    novas.push_back(std::string(14, '0') + codigo + PreencherZeros(std::to_string(linha), 2) + "2" + tx +
                    Space(28));
  }
  for (const std::string& l : novas)
    if (Length(l) != kTamanhoLinha)
      throw Exception("Holerite Banco do Brasil: linha de " + std::to_string(Length(l)) +
                      " posições em vez de " + std::to_string(kTamanhoLinha));
  FLinhas.insert(FLinhas.end(), novas.begin(), novas.end());
  ++FQtdFuncionarios;
}

void TmoxOExportBBHolerit::Finalizar() {
  std::string conteudo;
  // The lines are laid out: their texts go in ASCII without changing a width.
  for (const std::string& l : FLinhas) conteudo += TextoParaBanco(l) + "\r\n";
  conteudo +=
      std::string(38, '9') + PreencherZeros(std::to_string(FQtdFuncionarios), 11) + Space(51) + "\r\n";
  // Published with the credit file of the run, after the commit that records its number.
  TnPublicacaoArquivos::GravarConteudo(NomeArquivo(), conteudo);
}

void PrepararHoleriteBB(TmoxOExportBBHolerit& h, const TmoxOExportBase& e, const TArqSal& dados) {
  h.SalarioProf = e.SalarioProf;
  h.CodigoEmpresa = e.CodigoEmpresa;
  h.DataInicial = e.DataInicial;
  h.DataFinal = e.DataFinal;
  h.TipoEvento = e.TipoEvento;
  h.DetPlanoSaude = e.DetPlanoSaude;
  h.SequenciaArquivo = dados.NumeroSeqHolerit;
  h.NumeroAgencia = dados.AgenciaEmpresa;
  h.NumeroConta = dados.CodigoConta;
  h.NumeroContrato = dados.NumContrHolerit;
}

void PassarFavorecidoHoleriteBB(TmoxOExportBBHolerit& h, const TRegE& r) {
  if (r.Origem != "C" && r.Origem != "F") return;
  h.Origem = r.Origem == "C" ? ntOCalculo : ntOFerias;
  h.CodigoFuncContr = r.Codigo;
  h.CodigoPerCalculo = r.CodigoPerCalculo;
  h.DataInicialFerias = r.DataInicialFerias;
  h.Executar();
}
