#include "staffdesk/declarations/caged/CagedArquivo.h"

#include <memory>

#include "platform/brand/RegrasCaged.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/rais-caged/Dadoscaged.h"

namespace staffdesk {

namespace {

const char* const kFoneAutorizado =
    "Para evitar erros de validação no aplicativo CAGED a exportação do campo telefone do Autorizado está sendo "
    "exportado com 8 dígitos.";
const char* const kFoneResponsavel =
    "Para evitar erros de validação no aplicativo CAGED a exportação do campo telefone do Responsável está sendo "
    "exportado com 8 dígitos.";

// A phone of more than 8 digits keeps the 8 after its first.
bool EncurtarFone(std::int64_t& fone) {
  const std::string t = std::to_string(fone);
  if (t.size() <= 8) return false;
  fone = pl::StrToInt64Def(t.substr(1, 8), 0);
  return true;
}

class TEscritor {
 public:
  TEscritor(TCaged& c, const TnCagedParametros& p, const std::function<void(int, const std::string&)>& msg)
      : c_(c), p_(p), msg_(msg) {
    const int mes = pl::MonthOf(p.Hoje), ano = pl::YearOf(p.Hoje);
    competenciaA_ = p.TipoCaged >= 1 && p.TipoCaged <= 3 ? static_cast<std::int64_t>(mes) * 10000 + ano
                                                         : c.Competencia;
  }

  // Record A counts what the file holds: `estabs` establishments and
  // `movimentos` movement records.
  void A(TnArquivoDeclaracao& f, std::int64_t estabs, std::int64_t movimentos) {
    if (EncurtarFone(c_.Telefone) && msg_ && !avisouA_) msg_(1, kFoneAutorizado);
    avisouA_ = true;
    f.SetContexto("registro do autorizado");
    TnLinhaLeiaute l = f.Linha(LeiauteCagedA());
    l.Txt("Tipo de registro", "A")
        .Txt("Leiaute", c_.Leiaute)
        .Num("Meio físico", p_.MeioFisico)
        .Num("Competência", competenciaA_)
        .Num("Alteração", c_.Alteracao)
        .Num("Sequência", c_.Sequencia)
        .Num("Tipo de identificador", c_.TipoInscricao - 1)
        .Num("Identificador", c_.NumeroInscricao)
        .Txt("Nome", c_.Nome)
        .Txt("Endereço", c_.Endereco)
        .Num("CEP", c_.CEP)
        .Txt("UF", c_.UF)
        .Num("DDD", c_.DDD)
        .Num("Telefone", c_.Telefone)
        .Num("Ramal", c_.Ramal)
        .Num("Total de estabelecimentos", estabs)
        .Num("Total de movimentações", p_.TipoCaged == 3 ? 2 * movimentos : movimentos);
    f.Gravar(l);
  }

  void B(TnArquivoDeclaracao& f, TRegB& b) {
    if (EncurtarFone(b.Telefone) && msg_ && !avisouB_) {
      msg_(1, kFoneResponsavel);
      avisouB_ = true;
    }
    const std::string estab = "empresa " + std::to_string(b.CodigoEmpresa) + ", estabelecimento " +
                              std::to_string(b.CodigoEstab);
    f.SetContexto(estab);
    TnLinhaLeiaute l = f.Linha(LeiauteCagedB());
    l.Txt("Tipo de registro", "B")
        .Num("Tipo de identificador", b.TipoIdentificador - 1)
        .Num("Identificador", b.NumeroIdentificador)
        .Num("Sequência", b.Sequencia)
        .Num("Primeira declaração", b.PrimeiraDeclaracao)
        .Num("Alteração", b.Alteracao)
        .Num("CEP", b.CEP)
        .Txt("Nome", b.Nome)
        .Txt("Endereço", b.Endereco)
        .Txt("Bairro", b.Bairro)
        .Txt("UF", b.UF)
        .Num("Empregados no primeiro dia", b.TotalEmpregadosExistentes)
        .Txt("Porte", b.Porte)
        .Num("Atividade econômica", b.AtividadeEconomica)
        .Num("DDD", b.DDD)
        .Num("Telefone", b.Telefone)
        .Txt("E-mail", b.Email);
    f.Gravar(l);
    for (int i = 0; i < b.RegCCount(); ++i) {
      const TRegC& m = b.GetRegC(i);
      f.SetContexto(estab + ", contrato " + std::to_string(m.CodigoFuncContr));
      if (p_.TipoCaged == 3) {
        C(f, m, m.Sequencia - 1, "1");
        C(f, m, m.Sequencia, "2");
      } else {
        C(f, m, m.Sequencia, p_.TipoCaged == 1 || p_.TipoCaged == 2 ? std::to_string(p_.TipoCaged) : "");
      }
    }
  }

  void C(TnArquivoDeclaracao& f, const TRegC& m, std::int64_t sequencia, const std::string& indicador) {
    const bool exame = pl::CboObrigadoAoExameToxicologicoMotorista(m.CBO);
    std::string acerto;
    if (!indicador.empty()) acerto = indicador + ComDigitos(c_.Competencia, 6);
    TnLinhaLeiaute l = f.Linha(LeiauteCagedC());
    l.Txt("Tipo de registro", m.TipoRegistro)
        .Num("Tipo de identificador", m.TipoIdentificador - 1)
        .Num("Identificador", m.NumeroIdentificador)
        .Num("Sequência", sequencia)
        .Num("PIS", m.PIS)
        .Num("Sexo", m.Sexo)
        .Num("Nascimento", m.DataNascimento)
        .Num("Grau de instrução", m.GrauInstrucao)
        .Num("Salário", m.Remuneracao)
        .Num("Horas semanais", m.HorasSemanais)
        .Num("Admissão", m.DataAdmissao)
        .Num("Tipo de movimento", m.TipoMovimento)
        .Txt("Dia de desligamento", m.DiaDesligamento > 0 ? ComDigitos(m.DiaDesligamento, 2) : std::string("  "))
        .Txt("Nome", m.Nome)
        .Num("Número da CTPS", pl::Trim(m.NumeroCTPS))
        .Txt("Série da CTPS", m.SerieCTPS)
        .Txt("Indicador do acerto", acerto)
        .Num("Raça/cor", m.RacaCor)
        .Txt("Pessoa com deficiência", pl::Trim(m.Deficiencia) == "0" ? "2" : "1")
        .Num("CBO", pl::LimparStrToInteger(m.CBO))
        .Txt("Aprendiz", m.Aprendiz)
        .Txt("UF da CTPS", m.UFCTPS)
        .Txt("Tipo de deficiência", m.Deficiencia)
        .Num("CPF", m.CPF)
        .Num("CEP de residência", m.CEP)
        .Txt("Número do exame toxicológico", exame ? m.NumeroExameToxicologico : std::string())
        .Txt("Data do exame toxicológico", exame ? m.DataExameMedico : std::string())
        .Txt("CNPJ do laboratório", exame ? m.CnpjLaboratorio : std::string())
        .Txt("UF do CRM", exame ? m.UFCRM : std::string())
        .Txt("CRM", exame ? m.CRM : std::string())
        .Num("Trabalho parcial", m.TrabalhoParcial)
        .Num("Teletrabalho", m.Teletrabalho)
        .Num("Trabalho intermitente", m.TrabalhoIntermitente);
    f.Gravar(l);
  }

  void Z(TnArquivoDeclaracao& f) {
    if (c_.TipoRegistroZ.empty()) return;
    f.SetContexto("registro do contato");
    TnLinhaLeiaute l = f.Linha(LeiauteCagedZ());
    l.Txt("Tipo de registro", "Z")
        .Txt("Nome do contato", c_.NomeContato)
        .Txt("E-mail do contato", c_.EmailContato)
        .Num("CPF do contato", pl::LimparStrToInteger(c_.InscricaoContato));
    f.Gravar(l);
  }

 private:
  TCaged& c_;
  const TnCagedParametros& p_;
  const std::function<void(int, const std::string&)>& msg_;
  std::int64_t competenciaA_ = 0;
  bool avisouA_ = false;
  bool avisouB_ = false;
};

}  // namespace

std::string NomeArquivoCaged(const TnCagedParametros& p, bool porEstabelecimento, const std::string& inscricao) {
  std::string parte;
  if (porEstabelecimento) {
    const std::string d = pl::LimparStrToInteger(inscricao);
    parte = "_" + (d.empty() ? std::string("0") : d) + "_";
  }
  std::string nome;
  if (p.TipoCaged >= 1 && p.TipoCaged <= 3)
    nome = "A" + parte + pl::FormatDateTime("dd", p.Hoje) + pl::FormatDateTime("yyyy", p.Hoje) + ".M" +
           pl::FormatDateTime("mm", p.Hoje);
  else
    nome = "CGED" + parte + pl::FormatDateTime("yyyy", p.InicioPeriodo) + ".M" +
           pl::FormatDateTime("mm", p.InicioPeriodo);
  return CaminhoDeclaracao(p.Pasta, nome);
}

std::vector<std::string> GravarArquivoCaged(TCaged& caged, const TnCagedParametros& p,
                                            const std::function<bool(const TRegB&)>& incluir,
                                            const std::function<void(int, const std::string&)>& mensagem) {
  TEscritor escritor(caged, p, mensagem);
  std::vector<std::string> feitos;
  if (!p.UmArquivoPorEstabelecimento) {
    std::vector<TRegB*> escolhidos;
    std::int64_t movimentos = 0;
    for (int i = 0; i < caged.RegBCount(); ++i) {
      TRegB& b = caged.GetRegB(i);
      if (incluir && !incluir(b)) continue;
      escolhidos.push_back(&b);
      movimentos += b.RegCCount();
    }
    TnArquivoDeclaracao f(NomeArquivoCaged(p, false, {}));
    escritor.A(f, static_cast<std::int64_t>(escolhidos.size()), movimentos);
    for (TRegB* b : escolhidos) escritor.B(f, *b);
    escritor.Z(f);
    f.Concluir();
    feitos.push_back(f.Caminho());
    return feitos;
  }
  // Every file is built before any is moved into place.
  std::vector<std::unique_ptr<TnArquivoDeclaracao>> arquivos;
  for (int i = 0; i < caged.RegBCount(); ++i) {
    TRegB& b = caged.GetRegB(i);
    if (incluir && !incluir(b)) continue;
    auto f = std::make_unique<TnArquivoDeclaracao>(
        NomeArquivoCaged(p, true, ComDigitos(b.NumeroIdentificador, 14)));
    escritor.A(*f, 1, b.RegCCount());
    escritor.B(*f, b);
    escritor.Z(*f);
    arquivos.push_back(std::move(f));
  }
  for (auto& f : arquivos) {
    f->Concluir();
    feitos.push_back(f->Caminho());
  }
  return feitos;
}

}  // namespace staffdesk
