/*
 * Builds a list of six two-date tests, each returning 1 or 0, and publishes them to a formula
 * catalogue and a math parser. The tests read the month bounds from the instance when a formula is
 * evaluated, not when they are registered, so SetCompetencia has to run before evaluation, and a
 * later call changes the results of formulas already registered. The callbacks hold the instance's
 * address, so it has to outlive their use.
 */
#include "staffdesk/consultations/nMoxConsultaPersonalizadaFuncoes.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

namespace {

// Two dates (0: none) or the message naming the two parameters.
void DoisArgumentos(std::span<const double> args, const char* nome, const char* p1, const char* p2) {
  if (args.size() != 2)
    throw pl::Exception(std::string("Para a função ") + nome + " repassar os parâmetros \"" + p1 + "\" e \"" + p2 +
                        "\"");
}

const char* const kAdmissao = "Data de Admisão";
const char* const kDemissao = "Data de Demissão";
const char* const kAfastamento = "Data de Afastamento";
const char* const kTermino = "Data do Término";

// With March as the month, a leave from 20 February to 5 March meets this test, one from 10 March
// to 20 April meets AfastadoAtual, and one from 5 to 12 March meets AfastadoDentro.
bool AfastadoAnterior(double ini, double fim, double I) { return ini < I && fim >= I; }
bool AfastadoAtual(double ini, double fim, double I, double F) { return ini >= I && fim > F; }
bool AfastadoDentro(double ini, double fim, double I, double F) { return ini >= I && fim <= F; }

}  // namespace

// The constructor already runs this; another call would append the same six entries again.
void TnMoxConsultaPersonalizadaFuncoes::AfterConstruction() {
  auto adicionar = [&](const char* nome, const char* caption, pl::TnFuncaoFormula f) {
    funcoes_.push_back(std::make_unique<TFuncaoFolha>(TFuncaoFolha{nome, caption, std::move(f)}));
  };
  adicionar("AtivoCompetAtual", "Ativo Competência Atual", [this](pl::TnMathParser&, std::span<const double> a) {
    DoisArgumentos(a, "AtivoCompetAtual", kAdmissao, kDemissao);
    // A dismissal on the month's last day already counts as inactive: for March, 31 March gives 0
    // and 1 April gives 1. A dismissal of 0 means there is none.
    return a[0] <= CompetFim && (a[1] == 0 || a[1] > CompetFim) ? 1.0 : 0.0;
  });
  adicionar("AtivoCompetAnt", "Ativo Competência Anterior", [this](pl::TnMathParser&, std::span<const double> a) {
    DoisArgumentos(a, "AtivoCompetAnt", kAdmissao, kDemissao);
    // Judged at the month's first moment: for March, a dismissal on 1 March still gives 1, one on
    // 28 February gives 0.
    return a[0] < CompetIni && (a[1] == 0 || a[1] >= CompetIni) ? 1.0 : 0.0;
  });
  adicionar("AfastadoCompetAnterior", "Afastado na Competência Anterior",
            [this](pl::TnMathParser&, std::span<const double> a) {
              DoisArgumentos(a, "AfastadoCompetAnterior", kAfastamento, kTermino);
              return AfastadoAnterior(a[0], a[1], CompetIni) ? 1.0 : 0.0;
            });
  adicionar("AfastadoCompetAtual", "Afastado na Competência Atual",
            [this](pl::TnMathParser&, std::span<const double> a) {
              DoisArgumentos(a, "AfastadoCompetAtual", kAfastamento, kTermino);
              return AfastadoAtual(a[0], a[1], CompetIni, CompetFim) ? 1.0 : 0.0;
            });
  adicionar("AfastadoDentroMes", "Afastado Dentro do Mês", [this](pl::TnMathParser&, std::span<const double> a) {
    DoisArgumentos(a, "AfastadoDentroMes", kAfastamento, kTermino);
    return AfastadoDentro(a[0], a[1], CompetIni, CompetFim) ? 1.0 : 0.0;
  });
  adicionar("SemAfastamento", "Sem Afastamento", [this](pl::TnMathParser&, std::span<const double> a) {
    DoisArgumentos(a, "SemAfastamento", kAfastamento, kTermino);
    // Two zero dates fail all three tests once a month is set, so an employee without leave gets
    // 1.
    const bool algum = AfastadoAtual(a[0], a[1], CompetIni, CompetFim) || AfastadoAnterior(a[0], a[1], CompetIni) ||
                       AfastadoDentro(a[0], a[1], CompetIni, CompetFim);
    return algum ? 0.0 : 1.0;
  });
}

bool TnMoxConsultaPersonalizadaFuncoes::IsFunctionName(std::string_view nome) const {
  for (const auto& f : funcoes_)
    if (pl::SameText(f->Name, nome)) return true;
  return false;
}

void TnMoxConsultaPersonalizadaFuncoes::OnConfigurarFormulas(pl::TnClientDataSet& cdsFormulas,
                                                             pl::TnMathParser& parser) const {
  // The catalogue rows are appended without a search for existing ones, so a dataset that already
  // holds them gets a second set.
  for (const auto& f : funcoes_) {
    cdsFormulas.Append();
    cdsFormulas.FieldByName("Caption")->SetAsString(f->Caption);
    cdsFormulas.FieldByName("Nome")->SetAsString(f->Name);
    cdsFormulas.Post();
    // Registering the name again replaces the earlier registration.
    parser.RegisterUserFunction(f->Name, f->Funcao);
  }
}

void TnMoxConsultaPersonalizadaFuncoes::SetCompetencia(pl::TDateTime data) {
  CompetIni = pl::StartOfTheMonth(data);
  CompetFim = pl::EndOfTheMonth(data);
}

TnMoxConsultaPersonalizadaFuncoes& InstanciaConsultaPersonalizadaFuncoes() {
  static TnMoxConsultaPersonalizadaFuncoes f;
  return f;
}

}  // namespace staffdesk
