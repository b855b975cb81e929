// The dated pay and working-time histories: salaries, jobs, schedules and
// their weekday periods, additional pay, teacher classes, annuities and the
// accounting location.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/recordsheets/FichaRegistroInterno.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

using namespace pl;
using ficha::TnCampoFicha;

namespace {

using C = TnCampoFicha;
// Passed as the seventh value of a layout entry to mark a column as hidden. Entries that leave it
// out stop at the label or at the code texts. Hidden columns are still filled, because the
// company, contract and location codes serve as keys.
constexpr bool H = true;  // hidden

// Column names have to match the strings used in CopiarSalarios, which fetches each field by name.
// Perc is the one column whose source has another name, PercAumento. SEQ separates two salaries
// that start on the same date.
const C kSalario[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"SEQ", ftSmallint, 0, false, "Seqüência"},
    {"DataEfeito", ftDate, 0, false, "Data Inicial Efeito"},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"Tipo", ftString, 1, false, "", "", H},
    {"ValorSal", ftBCD, 2, false, "Valor Salário"},
    {"Perc", ftBCD, 4, false, "Percentual aumento"},
    {"ComplSal", ftBCD, 2, false, "Compl. Salário"},
    {"AntecSal", ftBCD, 2, false, "Antec. Salário"},
    {"TipoSalario", ftString, 60, false, "Tipo Salário"},
    {"CodigoMotivo", ftInteger, 0, false, "Motivo"},
    {"DescrMotivo", ftString, 50, false, "Descr. Motivo"},
    {"CodigoEstrutSal", ftInteger, 0, false, "Estrutura Salarial"},
    {"CodigoTabSal", ftString, 20, false, "Tabela Salarial"},
    {"CODIGOSINDDISSIDIOEMP", ftInteger, 0, false, "Código Dissídio"},
};

// CodigoFuncao and DescrFuncao carry no hidden mark here because their visibility is decided at
// load time in CarregarCargos, from a setting of the company.
const C kCargos[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"CodigoCargo", ftInteger, 0, false, "Cargo"},
    {"DescrCargo", ftString, 50, false, "Descr. Cargo"},
    {"CBO", ftString, 10},
    {"CodigoMotivo", ftInteger, 0, false, "Motivo"},
    {"DescrMotivo", ftString, 50, false, "Descr. Motivo"},
    {"CodigoFuncao", ftInteger, 0, false, "Função"},
    {"DescrFuncao", ftString, 100, false, "Descr. Função"},
};

// CargaHorMensal is labelled as weekly hours because the query divides the stored monthly load by
// 5 before it gets here. Both load columns are strings since CopiarEscalas stores formatted hour
// text, not numbers.
const C kEscalas[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"CodigoEscala", ftInteger, 0, false, "Escala"},
    {"DescrEscala", ftString, 50, false, "Descr. Escala"},
    {"CargaHorMensal", ftString, 20, false, "C. Hor. Semanal"},
    {"CargaHorDiaria", ftString, 20, false, "C. Hor. Diária"},
};

// One row is one weekday entry of a schedule. DiaOrdem is hidden but takes part in the index, so
// that weekdays sort by their position and not alphabetically by the text in Dia. CodigoHorStr is
// the visible text copy of the hidden CodigoHorario. Entrada is a string because it holds either
// an hour or a word such as "Folga".
const C kCargaHoraria[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "", "", H},
    {"CodigoHorStr", ftString, 5, false, "Horário"},
    {"DescrHorario", ftString, 40, false, "Descrição"},
    {"Dia", ftString, 80},
    {"SEQ", ftSmallint, 0, false, "", "", H},
    {"Entrada", ftString, 20},
    {"Saida", ftString, 10, false, "Saída"},
    {"Horas", ftString, 10},
    {"CodigoHorario", ftInteger, 0, false, "Horário", "", H},
    {"DiaOrdem", ftSmallint, 0, false, "", "", H},
    {"CodigoEscala", ftInteger, 0, false, "", "", H},
};

// The sixth value lists code=text pairs separated by semicolons. In AgenteNocivo the list is split
// over two literals that the compiler joins, so the semicolon closing the first one must stay, or
// the entry for 15 would run into the one for 20.
const C kAdicional[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"PercInsalub", ftBCD, 2, false, "% Insalubridade"},
    {"PercPericul", ftBCD, 2, false, "% Periculosidade"},
    {"PercInNatura", ftBCD, 2, false, "% Salário In-Natura"},
    {"PercTransf", ftBCD, 2, false, "% Transferência"},
    {"PercEspec", ftBCD, 2, false, "% Específico"},
    {"JaExposto", ftString, 3, false, "Já Exposto", "1=Sim;0=Não"},
    {"AgenteNocivo", ftString, 50, false, "Agente Nocivo",
     "00=Não exposição a Agente Nocivo;15=Aposentadoria especial aos 15 anos de serviço;"
     "20=Aposentadoria especial aos 20 anos de serviço;25=Aposentadoria especial aos 25 anos de serviço"},
};

// DataInicial is the date a class value starts, taken from FUNCSALARIOPROF, while DataFinal comes
// from the contract's class row. IndiceSemanalDsr has no source column and is calculated while the
// row is copied. The two hour quantities are strings because they store formatted hour text.
const C kProfessor[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"CodigoProfTipoAula", ftInteger, 0, false, "Tipo Aula"},
    {"DescrProfTipoAula", ftString, 60, false, "Descrição Tipo Aula"},
    {"DataInicial", ftDateTime, 0, false, "Data Inicial"},
    {"DataFinal", ftDateTime, 0, false, "Data Final"},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"CodigoMotivo", ftInteger, 0, false, "Motivo", "", H},
    {"DescrMotivo", ftString, 60, false, "Descrição Motivo", "", H},
    {"QtdeHoraDiurna", ftString, 20, false, "Qtde Horas Diurnas"},
    {"QtdeHoraNoturna", ftString, 20, false, "Qtde Horas Noturnas"},
    {"IndiceSemanal", ftBCD, 4, false, "Indice Semanal"},
    {"IndiceDSR", ftBCD, 4, false, "Indice DSR"},
    {"IndiceSemanalDsr", ftBCD, 4, false, "Indice Semanal+Dsr"},
    {"ValorAula", ftBCD, 4, false, "Valor Aula"},
};

// PercAnuidade and PercAnuidadeOutra hold a percentage or an amount, hence their double labels;
// TipoAnuidade tells the two readings apart with 1 and 2. The long RegraEntreAnuidades list is one
// string made of joined literals, so a break inside it must keep its separators and spaces.
const C kAnuidade[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"InicioAnuidade", ftDateTime, 0, false, "Inicio Anuidade"},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"TipoAnuidade", ftInteger, 0, false, "Tipo Anuidade", "1=Percentual;2=Valor"},
    {"PercAnuidade", ftFloat, 0, false, "Valor/Percentual da Anuidade"},
    {"NumeroAnos", ftInteger, 0, false, "Número de Anos"},
    {"TetoMaximoGratif", ftFloat, 0, false, "Teto Máximo da Gratificação"},
    {"ConsidAnuidade", ftInteger, 0, false, "Considera Anuidade", "1=Mês que Completa;2=Mês Seguinte"},
    {"DataFinal", ftDateTime, 0, false, "Data Final"},
    {"PercGarant", ftFloat, 0, false, "Percentual Garantido"},
    {"PercAnuidadeOutra", ftFloat, 0, false, "Valor/Percentual da Anuidade Outra"},
    {"NumeroAnosOutra", ftInteger, 0, false, "Número de anos outra"},
    {"RegraEntreAnuidades", ftInteger, 0, false, "Regra entre Anuidades",
     "1=Antes e Após Primeira Separado;2=Antes Primeira Separado, Após Junto;3=Depois Primeira Separado;"
     "4=Antes e Após Primeira Junto;5=Depois Primeira Junto;6=Antes e Após Primeira Separado (Primeira "
     "somente uma)"},
};

// CodigoAnuidade and CodigoTempoServico are both codes of the ANUIDADE table, so the query looks
// the description up twice. There is no DataTransf column here, unlike in the other layouts: the
// location date just orders the rows in the query.
const C kHistAnuidade[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataInicio", ftDateTime, 0, false, "Data Início"},
    {"CodigoAnuidade", ftInteger, 0, false, "Anuidade"},
    {"DescrAnuidade", ftString, 100, false, "Descrição"},
    {"CodigoTempoServico", ftInteger, 0, false, "Tempo de Serviço"},
    {"DescrTempoServico", ftString, 100, false, "Anuidade/Tempo Serviço"},
    {"TipoAnuidade", ftString, 20, false, "Tipo Anuidade"},
    {"PercGarantido", ftFloat, 0, false, "Garantido"},
    {"Anuidade", ftString, 20, false, "Anuidades",
     "0=0-Tempo de Serviço;1=1-Anuênio;2=2-Biênio;3=3-Triênio;4=4-Quadriênio;5=5-Quinquênio"},
    {"Situacao", ftString, 20, false, "Situação", "0=0-Não Possui;1=1-Habilitado;2=2-Desabilitado"},
};

// DataOpcao plays the part that DataInicial has in most of the other histories: it is the start
// date in the key and the date used to find the location.
const C kLocalCtb[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"DataOpcao", ftDateTime, 0, false, "Data Opção"},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"CodigoLocalCtb", ftInteger, 0, false, "Local Contábil"},
    {"DescrLocalCtb", ftString, 100, false, "Descrição"},
    {"LocalCtbRateio", ftString, 20, false, "Local Contábil Rateio", "1=Funcionário;2=Outra Empresa"},
};

// Both %s marks stand for the alias of the history table, so each of them has to be replaced. The
// contract always gets the alias FC, which lets text added later to the query name its columns.
constexpr const char* kContrato =
    " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = %s.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
    "%s.CODIGOFUNCCONTR ";

// "FROM <tabela> <alias> JOIN FUNCCONTRATO FC ... JOIN FUNCLOCAL FL ON <regra>"
std::string DeHistorico(const char* tabela, const char* alias, const std::string& regra) {
  // With alias FS the join compares FC.CODIGOEMPRESA with FS.CODIGOEMPRESA and FC.CODIGOFUNCCONTR
  // with FS.CODIGOFUNCCONTR. The spaces around the parts matter: callers put this text right after
  // the last selected column and append "JOIN ..." or "%0:s" with no space of their own.
  std::string contrato = StringReplace(kContrato, "%s", alias);
  return std::string(" FROM ") + tabela + " " + alias + contrato + "JOIN FUNCLOCAL FL ON " + regra + " ";
}

// Minutes of a time of day (HH:MM of a TIME column).
Variant MinutosDoHorario(const TField& f) {
  // A null time stays null instead of turning into midnight, so an empty hour can be told apart
  // from 00:00.
  if (f.IsNull()) return Variant::Null();
  // Removing the whole days leaves the fraction of the day, so a date stored along with the time
  // has no effect.
  const double frac = f.AsDateTime() - std::floor(f.AsDateTime());
  // 08:30 is about 0.354167 of a day, and times 1440 this rounds to 510. Rounding is needed
  // because the fraction is seldom exact; plain truncation could give 509. The remainder brings
  // 23:59:40, which rounds up to 1440, back to 0.
  return Variant(static_cast<int>(std::llround(frac * 1440.0)) % 1440);
}

// A single company code of the interval, or -1.
int EmpresaUnica(const std::string& intervalo) {
  // "12" gives 12, while "1-5", "1,3" and an empty text give -1.
  const std::string c = Trim(intervalo);
  // At most nine digits are accepted, so the largest value is 999999999, which fits an int and
  // keeps std::stoi from throwing.
  bool numero = !c.empty() && c.size() < 10;
  for (char ch : c) numero = numero && ch >= '0' && ch <= '9';
  return numero ? std::stoi(c) : -1;
}

}  // namespace

// Picks the column layout by data set name, ignoring case. The spans point at the constant arrays
// above, which live as long as the program, so the result can be kept. An unknown name gives an
// empty span. A new history needs both its array and a line here.
std::span<const TnCampoFicha> ficha::LayoutHistoricos(std::string_view ds) {
  if (SameText(ds, "cdsFuncSalario")) return kSalario;
  if (SameText(ds, "cdsFuncCargos")) return kCargos;
  if (SameText(ds, "cdsFuncEscalas")) return kEscalas;
  if (SameText(ds, "cdsFuncCargaHoraria")) return kCargaHoraria;
  if (SameText(ds, "cdsFuncAdicional")) return kAdicional;
  if (SameText(ds, "cdsFuncProfessor")) return kProfessor;
  if (SameText(ds, "cdsFuncAnuidade")) return kAnuidade;
  if (SameText(ds, "cdsFuncHistAnuidade")) return kHistAnuidade;
  if (SameText(ds, "cdsFuncLocalCtb")) return kLocalCtb;
  return {};
}

// ---- salaries -------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarSalarios() {
  // When salaries were not asked for, the method leaves before any SQL is built.
  if (!Historicos.Contem(hiSalario)) return;
  // CarregarHistorico receives the finished query and a function that copies the rows from FDados.
  // The %0:s mark sits after the last join and before ORDER BY, so the text put there must be
  // valid at that point, such as a WHERE clause. MOTIVO is an inner join: a salary whose reason
  // code has no match does not appear.
  CarregarHistorico(
      hiSalario, cdsFuncSalario,
      MontarSQL("SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.VALORSAL, FS.TIPOSALARIO, "
                "FS.CODIGOESTRUTSAL, FS.CODIGOTABSAL, FS.CODIGOMOTIVO, FS.COMPLSAL, FS.ANTECSAL, FS.PERCAUMENTO, "
                "FS.SEQ, FS.DATAEFEITO, FS.CODIGOSINDDISSIDIOEMP, FL.CODIGOESTAB, FL.DATATRANSF, M.DESCRMOTIVO" +
                DeHistorico("FUNCSALARIO", "FS", ficha::RegraLocalR1s("FS.DATAINICIAL")) +
                "JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO %0:s ORDER BY FS.CODIGOEMPRESA, "
                "FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FL.CODIGOESTAB, FL.DATATRANSF, FS.SEQ"),
      [&] { CopiarSalarios(); });
}

// Copies the salary rows under a key. The two field lists differ by CodigoEstab and DataTransf,
// the same pair that CopiarCargaHorariaDe adds to its key when locations are kept apart. SEQ is in
// both, so two salaries of one contract on the same date remain two rows.
void TnMoxFichaRegistroBase::CopiarSalarios() {
  CopiarNovos(cdsFuncSalario, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "SEQ"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf", "SEQ"},
              [](TnClientDataSet& o, TnClientDataSet& d) {
                auto v = [&](const char* c) { return o.FieldByName(c)->AsVariant(); };
                for (const char* c :
                     {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataInicial", "SEQ", "DataTransf",
                      "ValorSal", "TipoSalario", "CodigoMotivo", "DescrMotivo", "CodigoEstrutSal", "CodigoTabSal"})
                  d.FieldByName(c)->SetValue(v(c));
                // Source and target names differ here, so this column cannot join the list above.
                d.FieldByName("Perc")->SetValue(v("PercAumento"));
                // A null amount is skipped and leaves the target field empty, which keeps "no
                // supplement" distinct from a supplement of 0.
                for (const char* c : {"ComplSal", "AntecSal"})
                  if (!o.FieldByName(c)->IsNull()) d.FieldByName(c)->SetAsFloat(o.FieldByName(c)->AsFloat());
                // Codes below 1 count as no agreement: a stored 0 leaves the field empty, just as
                // a null does.
                const TField* dissidio = o.FieldByName("CODIGOSINDDISSIDIOEMP");
                if (!dissidio->IsNull() && dissidio->AsInteger() >= 1)
                  d.FieldByName("CODIGOSINDDISSIDIOEMP")->SetValue(dissidio->AsInteger());
                // A date value of 0 stands for no date, so it is left out together with null.
                // Otherwise the column would show the calendar's zero day.
                const TField* efeito = o.FieldByName("DataEfeito");
                if (!efeito->IsNull() && efeito->AsDateTime() > 0)
                  d.FieldByName("DataEfeito")->SetAsDateTime(efeito->AsDateTime());
              });
}

// ---- jobs -------------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarCargos() {
  // Leaving here also avoids the read of the company setting further down.
  if (!Historicos.Contem(hiCargos)) return;
  // The joins to CARGO, FUNCAO and MOTIVO are inner ones, so a job row needs a match in all three
  // to appear. The location comes from the rule applied to the job's start date, which can give
  // one row for each matching location.
  CarregarHistorico(
      hiCargos, cdsFuncCargos,
      MontarSQL("SELECT FG.CODIGOEMPRESA, FG.CODIGOFUNCCONTR, FG.DATAINICIAL, FG.CODIGOCARGO, FG.CODIGOMOTIVO, "
                "FL.CODIGOESTAB, FL.DATATRANSF, CAR.DESCRCARGO, CAR.CBO, MT.DESCRMOTIVO, FUN.CODIGOFUNCAO, "
                "FUN.DESCRFUNCAO FROM FUNCCONTRATO FC JOIN FUNCCARGO FG ON FG.CODIGOEMPRESA = FC.CODIGOEMPRESA "
                "AND FG.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN CARGO CAR ON CAR.CODIGOCARGO = FG.CODIGOCARGO "
                "JOIN FUNCAO FUN ON FUN.CODIGOFUNCAO = FG.CODIGOFUNCAO JOIN MOTIVO MT ON MT.CODIGOMOTIVO = "
                "FG.CODIGOMOTIVO JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR1("FG.DATAINICIAL") +
                " %0:s ORDER BY FG.CODIGOEMPRESA, FG.CODIGOFUNCCONTR, FG.DATAINICIAL, FL.CODIGOESTAB, "
                "FL.DATATRANSF"),
      [&] {
        // The function columns are shown when the selection is one company and its UTILFUNCAO is
        // 1. A range of companies has no single setting to follow, so the columns stay hidden; a
        // missing or null setting becomes 0 and hides them too.
        bool funcao = false;
        if (const int empresa = EmpresaUnica(CodigoEmpresa); empresa >= 0)
          funcao = VarToIntDef(nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "UTILFUNCAO",
                                                               "CODIGOEMPRESA = " + ValorParaSQL(empresa)),
                               0) == 1;
        // Visibility is set on each load, in both directions, so a later load for another company
        // does not keep the earlier choice.
        cdsFuncCargos.FieldByName("CodigoFuncao")->Visible = funcao;
        cdsFuncCargos.FieldByName("DescrFuncao")->Visible = funcao;
        CopiarCargos();
      });
}

// No row function is passed, as the query's columns bear the names of the layout. The job code is
// not in the key, so two job rows of one contract with the same start date count as the same key.
void TnMoxFichaRegistroBase::CopiarCargos() {
  CopiarNovos(cdsFuncCargos, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"});
}

// ---- schedules --------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarEscalas() {
  // This history flag also governs CarregarCargaHoraria, so schedules and their weekday periods
  // are loaded or left out together.
  if (!Historicos.Contem(hiEscalas)) return;
  // The stored monthly load is divided by 5 to give the weekly one: 13200 minutes become 2640, or
  // 44 hours. ESCALA is a left join, so a schedule code without a match still gives a row, with
  // its description and loads empty.
  CarregarHistorico(
      hiEscalas, cdsFuncEscalas,
      MontarSQL("SELECT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.CODIGOESCALA, FL.CODIGOESTAB, "
                "FL.DATATRANSF, ES.DESCRESCALA, CAST(ES.CARGAHORMENSAL AS SMALLINT) / 5 AS CARGAHORMENSAL, "
                "ES.CARGAHORDIARIA FROM FUNCCONTRATO FC JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = "
                "FC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR1("FE.DATAINICIAL") +
                " LEFT JOIN ESCALA ES ON ES.CODIGOESCALA = FE.CODIGOESCALA %0:s ORDER BY FE.CODIGOEMPRESA, "
                "FL.CODIGOESTAB, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.CODIGOESCALA, FL.DATATRANSF"),
      [&] { CopiarEscalas(); });
}

// CodigoEscala belongs to the key, so two different schedules starting on the same date both
// remain.
void TnMoxFichaRegistroBase::CopiarEscalas() {
  CopiarNovos(cdsFuncEscalas, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEscala"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEscala", "CodigoEstab", "DataTransf"},
              [this](TnClientDataSet& o, TnClientDataSet& d) {
                for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf",
                                      "DataInicial", "CodigoEscala", "DescrEscala"})
                  d.FieldByName(c)->SetValue(o.FieldByName(c)->AsVariant());
                // The loads arrive as numbers and go into string columns, so they need TextoHora
                // and are kept out of the plain copy above.
                d.FieldByName("CargaHorMensal")->SetAsString(TextoHora(o.FieldByName("CargaHorMensal")->AsVariant()));
                d.FieldByName("CargaHorDiaria")->SetAsString(TextoHora(o.FieldByName("CargaHorDiaria")->AsVariant()));
              });
}

void TnMoxFichaRegistroBase::CarregarCargaHoraria() {
  // Weekday periods have no flag of their own and follow the one for schedules.
  if (!Historicos.Contem(hiEscalas)) return;
  ficha::Preparar(cdsFuncCargaHoraria);
  // DiaOrdem comes before Seq and Entrada, so within a schedule the rows read by weekday, then by
  // detail, then by entry. Location fields come last, which places the same weekday entry of
  // several locations side by side.
  cdsFuncCargaHoraria.SetIndexFieldNames(
      "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEscala;DiaOrdem;Seq;Entrada;CodigoEstab;DataTransf");
  // The schedule rows with their locations, and the days of those schedules
  // apart: a schedule's days are read once, not once for every contract and
  // location, and joined here in the order of "schedule row, day, detail,
  // location date".
  const std::string de = DeHistorico("FUNCESCALA", "FE", ficha::RegraLocalR1("FE.DATAINICIAL"));
  // The ORDER BY is a requirement of CarregarCargaHorariaPorDia, which treats neighbouring rows
  // with equal company, establishment, contract, start and schedule as one group. DATATRANSF must
  // stay last: placed earlier, it could split a group into pieces.
  const std::string sqlLocais = MontarSQL(
      "SELECT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.CODIGOESCALA, FL.CODIGOESTAB, "
      "FL.DATATRANSF" + de + "%0:s ORDER BY FE.CODIGOEMPRESA, FL.CODIGOESTAB, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, "
      "FE.CODIGOESCALA, FL.DATATRANSF");
  CarregarCargaHorariaPorDia(hiEscalas, sqlLocais);
}

// Loads the location rows through CarregarHistorico, then reads the days of their schedules with a
// second query and pairs both in memory. The actual row building is left to CopiarCargaHorariaDe,
// which receives a walker that positions the two data sets.
void TnMoxFichaRegistroBase::CarregarCargaHorariaPorDia(TnHistorico historico, const std::string& sqlLocais) {
  std::unique_ptr<TnClientDataSet> dias;
  CarregarHistorico(historico, cdsFuncCargaHoraria, sqlLocais, [&] {
    TnClientDataSet& l = *FDados;
    // Without location rows the list of schedules would be empty and the query below would contain
    // "IN ()". The keys are cleared here because CopiarCargaHorariaDe, which does so otherwise, is
    // not reached.
    if (l.IsEmpty()) {
      LimparChaves();
      return;
    }
    // The days of the schedules the rows name (of every schedule when they
    // are too many to list), each day with its details.
    std::set<std::int64_t> escalas;
    // A set keeps one copy of each schedule, however many contracts share it.
    const TField* lEscala = l.FieldByName("CODIGOESCALA");
    for (l.First(); !l.Eof(); l.Next()) escalas.insert(lEscala->AsLargeInt());
    // Schedules 3 and 7 give "3, 7", the text that goes inside the IN list.
    std::string lista;
    for (const std::int64_t e : escalas) lista += (lista.empty() ? "" : ", ") + std::to_string(e);
    // Up to 1000 schedules are listed; beyond that the filter is dropped, and the extra ones do no
    // harm as days are looked up by schedule code later. HORARIODETALHE is a left join, so a day
    // whose timetable has no detail, for instance a day off, still gives a row. Ordering by
    // schedule first is what makes each schedule's rows contiguous.
    dias = ExecutarSQL(
        "SELECT ED.CODIGOESCALA, ED.DATA, HD.SEQ, HD.HORAENTRADA, HD.HORASAIDA, HD.NUMEROHORAS, HOR.DESCRHORARIO, "
        "HOR.TIPOHORARIO, HOR.CODIGOHORARIO FROM ESCALADETALHE ED "
        "JOIN HORARIO HOR ON HOR.CODIGOHORARIO = ED.CODIGOHORARIO "
        "LEFT JOIN HORARIODETALHE HD ON HD.CODIGOHORARIO = HOR.CODIGOHORARIO" +
        (escalas.size() <= 1000 ? " WHERE ED.CODIGOESCALA IN (" + lista + ")" : std::string()) +
        " ORDER BY ED.CODIGOESCALA, ED.DATA, HD.SEQ");
    TnClientDataSet& d = *dias;
    // Each schedule's days: the range of their row numbers.
    std::unordered_map<std::int64_t, std::pair<int, int>> diasDaEscala;
    const TField* dEscala = d.FieldByName("CODIGOESCALA");
    for (d.First(); !d.Eof(); d.Next()) {
      // The first row of a schedule sets both ends of its range and later rows move the second
      // end. If rows 1 to 7 belong to schedule 3 and rows 8 to 14 to schedule 7, the ranges are
      // (1, 7) and (8, 14). The method relies on the query's order here.
      auto [it, novo] = diasDaEscala.try_emplace(dEscala->AsLargeInt(), d.RecNo(), d.RecNo());
      if (!novo) it->second.second = d.RecNo();
    }
    // These five fields define a group. DATATRANSF is left out on purpose: it is what varies
    // between the rows of one group.
    const TField* lChave[] = {l.FieldByName("CODIGOEMPRESA"), l.FieldByName("CODIGOESTAB"),
                              l.FieldByName("CODIGOFUNCCONTR"), l.FieldByName("DATAINICIAL"),
                              lEscala};
    // Compares the current row of the location set with the saved values, position by position, so
    // the values must have been collected in the order of lChave.
    auto mesmoGrupo = [&](const std::vector<Variant>& a) {
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!(lChave[i]->AsVariant() == a[i])) return false;
      return true;
    };
    // The walker's duty is to place both cursors before each call of linha, since the fields are
    // read from whatever row is current. With locations in rows 1 and 2 and days in rows 1 to 7 it
    // makes 14 calls: day 1 with row 1, day 1 with row 2, day 2 with row 1, and so on.
    CopiarCargaHorariaDe(l, d, [&](const std::function<void()>& linha) {
      // The locations of one schedule row (same company, establishment,
      // contract, start and schedule) follow each other; each day of the
      // schedule gives one row per location, in the locations' order.
      std::vector<Variant> grupo;
      l.First();
      while (!l.Eof()) {
        const int primeiro = l.RecNo();
        grupo.clear();
        // Values are copied out because the fields themselves change as soon as the cursor moves
        // on.
        for (const TField* f : lChave) grupo.push_back(f->AsVariant());
        // Must be looked up before the loop below, which leaves the cursor on a row that may
        // belong to another schedule.
        const auto faixa = diasDaEscala.find(lEscala->AsLargeInt());
        int ultimo = primeiro;
        // Stops on the first row of the next group or at the end of the data; ultimo holds the
        // last row that still matched. A group of one row leaves ultimo equal to primeiro.
        for (l.Next(); !l.Eof() && mesmoGrupo(grupo); l.Next()) ultimo = l.RecNo();
        // Kept now because SetRecNo in the loops below moves the cursor, after which Eof() no
        // longer tells whether this was the last group.
        const bool fim = l.Eof();
        // A schedule without day rows has no range and adds nothing to the result.
        if (faixa != diasDaEscala.end())
          for (int dia = faixa->second.first; dia <= faixa->second.second; ++dia) {
            d.SetRecNo(dia);
            for (int r = primeiro; r <= ultimo; ++r) {
              l.SetRecNo(r);
              linha();
            }
          }
        // Back to the first row of the next schedule row.
        if (fim) break;
        // Row ultimo + 1 exists, since the last group has already left the loop. Repositioning is
        // needed as the loops above went back to rows of this group.
        l.SetRecNo(ultimo + 1);
      }
    });
  });
}

// Serves the case where FDados already carries location and day columns in the same row: one data
// set plays both parts and the walker is a plain pass from first to last.
void TnMoxFichaRegistroBase::CopiarCargaHoraria() {
  TnClientDataSet& o = *FDados;
  CopiarCargaHorariaDe(o, o, [&](const std::function<void()>& linha) {
    for (o.First(); !o.Eof(); o.Next()) linha();
  });
}

// Builds the weekday rows from two sources: l gives contract and location fields, o gives day and
// timetable fields. They may be the same data set. The caller's percorrer decides which row pairs
// are visited and in what order; the function it receives adds one row or skips a key already
// held.
void TnMoxFichaRegistroBase::CopiarCargaHorariaDe(TnClientDataSet& l, TnClientDataSet& o,
                                                  const std::function<void(const std::function<void()>&)>& percorrer) {
  // Keys left from an earlier copy would make new rows look like duplicates.
  LimparChaves();
  TnClientDataSet& d = cdsFuncCargaHoraria;
  ficha::TnSemIndice semIndice(d);
  // The fields of both sides, looked up once.
  auto de = [&](const char* c) { return o.FieldByName(c); };
  auto deLocal = [&](const char* c) { return l.FieldByName(c); };
  auto para = [&](const char* c) { return d.FieldByName(c); };
  // The pointers are fetched once but read the current row at each use, so they remain right while
  // the walker moves the cursors.
  const TField* oData = de("DATA");
  const TField* oEntrada = de("HORAENTRADA");
  const TField* oSaida = de("HORASAIDA");
  const TField* oHoras = de("NUMEROHORAS");
  const TField* oDescr = de("DescrHorario");
  const TField* oHorario = de("CodigoHorario");
  const TField* oTipo = de("TipoHorario");
  // Positions matter: the first four entries open the key, and the fifth, SEQ, is added after the
  // weekday order.
  const TField* oChave[] = {deLocal("CodigoEmpresa"), deLocal("CodigoFuncContr"), deLocal("DataInicial"),
                            deLocal("CodigoEscala"), de("SEQ")};
  const TField* oLocal[] = {deLocal("CodigoEstab"), deLocal("DataTransf")};
  TField* dDia = para("Dia");
  TField* dOrdem = para("DiaOrdem");
  TField* dDescr = para("DescrHorario");
  TField* dHorStr = para("CodigoHorStr");
  TField* dEntrada = para("Entrada");
  TField* dSaida = para("Saida");
  TField* dHoras = para("Horas");
  // Pairs target and source fields of equal name. The first group comes from the location side and
  // the second from the day side.
  std::vector<std::pair<TField*, const TField*>> iguais;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf", "DataInicial",
                        "CodigoEscala"})
    iguais.emplace_back(para(c), deLocal(c));
  for (const char* c : {"CodigoHorario", "SEQ"}) iguais.emplace_back(para(c), de(c));
  // The order of these names has to be the order in which the values are pushed into chave below,
  // because ChaveNova receives the two lists side by side.
  std::vector<const char*> campos{
      "CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEscala", "DiaOrdem", "SEQ", "Entrada"};
  // When locations are not kept apart, a second location with the same schedule gives an equal
  // key, so its days are not repeated.
  if (SepararPorLocal()) {
    campos.push_back("CodigoEstab");
    campos.push_back("DataTransf");
  }
  std::vector<Variant> chave;
  percorrer([&] {
    // The calendar date serves to find the weekday and is not stored. If a schedule's days hold
    // two Mondays with the same SEQ and the same 08:00 entry, they share one key and give one row;
    // entries at 08:00 and 14:00 give two.
    const auto [dia, ordem] = NomeDiaSemana(DayOfWeek(oData->AsDateTime()));
    const Variant entrada = MinutosDoHorario(*oEntrada);
    // The entry as the row shows it (hour text or the day's kind; none for
    // another kind): the lookup compares it with the entries already held.
    const int tipo = oTipo->AsInteger();
    // Null remains for a kind outside 1 to 5. It goes into the key as null, and the Entrada field
    // is then left unset to match.
    Variant entradaTexto = Variant::Null();
    switch (tipo) {
      case 1: entradaTexto = Variant(TextoHora(entrada)); break;
      case 2: entradaTexto = Variant("Folga"); break;
      case 3: entradaTexto = Variant("Feriado"); break;
      case 4: entradaTexto = Variant("Compensado"); break;
      case 5: entradaTexto = Variant("DSR"); break;
      default: break;
    }
    // Cleared but not reallocated for each row. The values follow campos: contract and schedule,
    // weekday order, SEQ, entry text and, if wanted, the location.
    chave.clear();
    for (int i = 0; i < 4; ++i) chave.push_back(oChave[i]->AsVariant());
    chave.push_back(Variant(ordem));
    chave.push_back(oChave[4]->AsVariant());
    chave.push_back(entradaTexto);
    // Same test as the one that extended campos, so names and values stay equal in number.
    if (SepararPorLocal())
      for (const TField* f : oLocal) chave.push_back(f->AsVariant());
    // The test comes before Append, so a repeated key leaves no half-filled row behind.
    if (!ChaveNova(d, campos, chave)) return;
    d.Append();
    dDia->SetAsString(dia);
    dOrdem->SetAsInteger(ordem);
    dDescr->SetValue(oDescr->AsVariant());
    dHorStr->SetAsString(oHorario->AsString());
    for (auto& [pd, po] : iguais) pd->SetValue(po->AsVariant());
    if (!entradaTexto.IsNull()) dEntrada->SetValue(entradaTexto);
    // Exit and hours have meaning for worked days; the other kinds leave both columns empty.
    // NUMEROHORAS goes to TextoHora as it is, whereas the exit time must first be turned into
    // minutes.
    if (tipo == 1) {
      dSaida->SetAsString(TextoHora(MinutosDoHorario(*oSaida)));
      dHoras->SetAsString(TextoHora(oHoras->AsVariant()));
    }
    d.Post();
    // Recorded after Post, once the row is complete, so that later calls of ChaveNova find its
    // key.
    RegistrarChave(d);
  });
  // Runs once after the last row. The key comparison above therefore works on values as they were
  // copied.
  TraduzirCodigos(d);
}

// ---- additional pay ---------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarAdicionais() {
  // Rows come ordered by company and start date before contract, unlike the salaries and jobs,
  // which put the contract first.
  CarregarHistorico(
      hiAdicionais, cdsFuncAdicional,
      MontarSQL("SELECT FA.CODIGOEMPRESA, FA.DATAINICIAL, FA.CODIGOFUNCCONTR, FA.AGENTENOCIVO, FA.PERCINSALUB, "
                "FA.PERCPERICUL, FA.PERCINNATURA, FA.PERCTRANSF, FA.PERCESPEC, FA.JAEXPOSTO, FL.DATATRANSF, "
                "FL.CODIGOESTAB FROM FUNCCONTRATO FC JOIN FUNCADICIONAL FA ON FA.CODIGOEMPRESA = "
                "FC.CODIGOEMPRESA AND FA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR1("FA.DATAINICIAL") +
                " %0:s ORDER BY FA.CODIGOEMPRESA, FA.DATAINICIAL, FA.CODIGOFUNCCONTR, FL.DATATRANSF, "
                "FL.CODIGOESTAB"),
      [&] { CopiarAdicionais(); });
}

// The key has contract and start date, with no further code: one set of percentages is expected
// for each start date of a contract.
void TnMoxFichaRegistroBase::CopiarAdicionais() {
  CopiarNovos(cdsFuncAdicional, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"});
}

// ---- teacher classes --------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarProfessor() {
  // Each class value is joined to the contract's class row in force at its date, the latest one
  // starting on or before it. With class rows from January and July, a value from March takes
  // January's and one from August takes July's; a value older than both finds no match and does
  // not appear. Note that FC names FUNCCONTRATOPROF here, not FUNCCONTRATO as in the other
  // queries.
  CarregarHistorico(
      hiProfessor, cdsFuncProfessor,
      MontarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAFINAL, FC.CODIGOMOTIVO, "
      "FC.INDICESEMANAL, FC.INDICEDSR, CAST(FC.QTDEHORADIURNA AS SMALLINT) AS QTDEHORADIURNA, "
      "CAST(FC.QTDEHORANOTURNA AS SMALLINT) AS QTDEHORANOTURNA, FL.CODIGOESTAB, FL.DATATRANSF, "
      "TA.DESCRPROFTIPOAULA, FSP.DATAINICIAL, FSP.VALORAULA, M.DESCRMOTIVO "
      "FROM FUNCSALARIOPROF FSP JOIN FUNCCONTRATOPROF FC ON FC.CODIGOEMPRESA = FSP.CODIGOEMPRESA "
      "AND FC.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR AND FC.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA "
      "AND FC.DATAINICIAL = (SELECT MAX(FCP.DATAINICIAL) FROM FUNCCONTRATOPROF FCP WHERE FCP.CODIGOEMPRESA = "
      "FSP.CODIGOEMPRESA AND FCP.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR AND FCP.CODIGOPROFTIPOAULA = "
      "FSP.CODIGOPROFTIPOAULA AND FCP.DATAINICIAL <= FSP.DATAINICIAL) "
      "JOIN MOTIVO M ON M.CODIGOMOTIVO = FC.CODIGOMOTIVO JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR1("FSP.DATAINICIAL") +
      " LEFT JOIN PROFTIPOAULA TA ON TA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND TA.CODIGOPROFTIPOAULA = "
      "FC.CODIGOPROFTIPOAULA %0:s "
      "ORDER BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, "
      "FSP.DATAINICIAL, "
      "FL.DATATRANSF"),
      [&] {
        // The class type is part of the key, because a teacher can have several types with values
        // that start on the same date.
        CopiarNovos(cdsFuncProfessor, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoProfTipoAula"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoProfTipoAula", "CodigoEstab",
                     "DataTransf"},
                    [this](TnClientDataSet& o, TnClientDataSet& d) {
                      for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "CodigoProfTipoAula",
                                            "DescrProfTipoAula", "DataTransf", "DataInicial", "DataFinal",
                                            "CodigoMotivo", "DescrMotivo", "IndiceSemanal", "IndiceDSR",
                                            "ValorAula"})
                        d.FieldByName(c)->SetValue(o.FieldByName(c)->AsVariant());
                      // Hour quantities become text here; the indices and the class value stay
                      // numeric so they can be added up below.
                      d.FieldByName("QtdeHoraDiurna")
                          ->SetAsString(TextoHora(o.FieldByName("QtdeHoraDiurna")->AsVariant()));
                      d.FieldByName("QtdeHoraNoturna")
                          ->SetAsString(TextoHora(o.FieldByName("QtdeHoraNoturna")->AsVariant()));
                      // The calculated index: weekly plus rest-day index.
                      d.FieldByName("IndiceSemanalDsr")
                          ->SetAsFloat(d.FieldByName("IndiceSemanal")->AsFloat() +
                                       d.FieldByName("IndiceDSR")->AsFloat());
                    },
                    false);
      },
      true);
}

// ---- annuities --------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarAnuidade() {
  // The key date is InicioAnuidade, which also selects the location. An empty row function is
  // passed to reach the last argument; no column needs conversion, as the query's names are those
  // of the layout.
  CarregarHistorico(
      hiAnuidade, cdsFuncAnuidade, MontarSQL(
      "SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.INICIOANUIDADE, FL.CODIGOESTAB, FL.DATATRANSF, "
      "FA.TIPOANUIDADE, FA.PERCANUIDADE, FA.NUMEROANOS, FA.TETOMAXIMOGRATIF, FA.CONSIDANUIDADE, "
      "FA.DATAFINAL, "
      "FA.PERCGARANT, FA.PERCANUIDADEOUTRA, FA.NUMEROANOSOUTRA, FA.REGRAENTREANUIDADES" +
      DeHistorico("FUNCANUIDADE", "FA", ficha::RegraLocalR1("FA.INICIOANUIDADE")) +
      "%0:s ORDER BY FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.INICIOANUIDADE, FL.CODIGOESTAB, FL.DATATRANSF, "
      "FA.TIPOANUIDADE"),
      [&] {
        // TipoAnuidade is in the ORDER BY but not in the key, so two annuities of one contract
        // that start on the same date share a key.
        CopiarNovos(cdsFuncAnuidade, {"CodigoEmpresa", "CodigoFuncContr", "InicioAnuidade"},
                    {"CodigoEmpresa", "CodigoFuncContr", "InicioAnuidade", "CodigoEstab", "DataTransf"}, {}, false);
      },
      true);
}

void TnMoxFichaRegistroBase::CarregarHistAnuidade() {
  // ANUIDADE is joined twice, as A for the annuity and AA for the time of service, with the second
  // description renamed to DESCRTEMPOSERVICO to avoid a clash. Both are left joins, so a row with
  // just one of the codes is kept. The rows go through CopiarRegistros, with no key lists.
  CarregarHistorico(hiAnuidade, cdsFuncHistAnuidade, MontarSQL(
      "SELECT FHA.CODIGOEMPRESA, FL.CODIGOESTAB, FHA.CODIGOFUNCCONTR, FHA.DATAINICIO, FHA.CODIGOANUIDADE, "
      "A.DESCRANUIDADE, FHA.CODIGOTEMPOSERVICO, AA.DESCRANUIDADE AS DESCRTEMPOSERVICO, FHA.TIPOANUIDADE, "
      "FHA.PERCGARANTIDO, FHA.ANUIDADE, FHA.SITUACAO" +
      DeHistorico("FUNCHISTANUIDADE", "FHA", ficha::RegraLocalR1("FHA.DATAINICIO")) +
      "LEFT JOIN ANUIDADE A ON A.CODIGOANUIDADE = FHA.CODIGOANUIDADE "
      "LEFT JOIN ANUIDADE AA ON AA.CODIGOANUIDADE = FHA.CODIGOTEMPOSERVICO %0:s "
      "ORDER BY FHA.CODIGOEMPRESA, FL.CODIGOESTAB, FHA.CODIGOFUNCCONTR, FHA.DATAINICIO, FL.DATATRANSF"),
                    [&] { CopiarRegistros(*FDados, cdsFuncHistAnuidade); });
}

// ---- accounting location ----------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarLocalContabil() {
  // Accounting locations are matched by company and code together, not by code alone. The join is
  // a left one: an option whose code has no match is kept with an empty description.
  CarregarHistorico(
      hiLocalContabil, cdsFuncLocalCtb, MontarSQL(
      "SELECT FLC.CODIGOEMPRESA, FLC.CODIGOFUNCCONTR, FLC.DATAOPCAO, FLC.CODIGOLOCALCTB, FLC.LOCALCTBRATEIO, "
      "FL.CODIGOESTAB, FL.DATATRANSF, LC.DESCRLOCALCTB" +
      DeHistorico("FUNCLOCALCTB", "FLC", ficha::RegraLocalR1("FLC.DATAOPCAO")) +
      "LEFT JOIN LOCALCONTABIL LC ON LC.CODIGOEMPRESA = FLC.CODIGOEMPRESA AND LC.CODIGOLOCALCTB = "
      "FLC.CODIGOLOCALCTB %0:s "
      "ORDER BY FLC.CODIGOEMPRESA, FLC.CODIGOFUNCCONTR, FLC.DATAOPCAO, FL.CODIGOESTAB, FLC.CODIGOLOCALCTB, "
      "FL.DATATRANSF"),
      [&] {
        // The accounting location is not part of the key, so two options of one contract on the
        // same date share it, even with different location codes.
        CopiarNovos(cdsFuncLocalCtb, {"CodigoEmpresa", "CodigoFuncContr", "DataOpcao"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataOpcao", "CodigoEstab", "DataTransf"}, {}, false);
      },
      true);
}
