// TmoxOSefip: the check of the parameters, the companies of a run and the
// writing frame that drives the record writers.
#include <initializer_list>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"

using namespace pl;

namespace {

bool Em(int codigo, std::initializer_list<int> codigos) {
  for (int c : codigos)
    if (c == codigo) return true;
  return false;
}

std::string DoisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

bool TmoxOSefip::ValidacaoCampos() {
  // 1. A late GPS needs its collection date.
  if (ATipoRecolGPS == 2 && DataRecolGPS == 0)
    throw Exception("Quando Tipo de GPS for \"GPS em atraso\" deve ser informado a data de recolhimento!");
  // 2.
  DataInicial = DateOf(Compet);
  DataFinal = IncDay(IncMonth(DataInicial), -1);
  int ano, mes, dia;
  DecodeDate(DataInicial, ano, mes, dia);
  // 3, 4.
  if (ano < 1967) throw Exception("SEFIP não aceita anos menores de 1967!");
  if (ACodigoImposto == 211 && DataInicial < EncodeDate(2000, 3, 1))
    throw Exception("Código de recolhimento 211 não aceita competência menor 03/2000!");
  // 5. Code 640 collects the FGTS of non-optant employees for competences
  // before October 1988 (GFIP/SEFIP manual, table of collection codes).
  if (ACodigoImposto == 640 && DataInicial >= EncodeDate(1988, 10, 1))
    throw Exception("Código de recolhimento 640 não aceita competência maior ou igual a 10/1988!");
  // 6.
  if (FTipoArquivo != TnSefipTipoArquivo::sta13Salario) {
    ACompetChar = std::to_string(ano) + DoisDigitos(mes);
  } else {
    if (ano < 1998) throw Exception("SEFIP não aceita décimo terceiro para os anos menores de 1998!");
    if (Em(ACodigoImposto, {130, 135, 145, 211, 307, 317, 327, 337, 345, 640, 650, 660}))
      throw Exception(
          "SEFIP não aceita décimo terceiro para os códigos de recolhimento:\r\n"
          "130, 145, 307, 317, 327, 337, 345, 640, 650, 660, 904, 909 e 911!");
    if (ATipoRecolGPS == 3)
      throw Exception(
          "Tipo de Recolhimento da GPS deve ser \"No prazo\" ou \"Em atraso\" quando for décimo terceiro!");
    ACompetChar = std::to_string(ano) + "13";
  }
  // 7. Modality by collection code: the first rule whose codes hold the code.
  if (Em(ACodigoImposto, {145, 307, 317, 327, 337, 345, 640, 660})) {
    if (AModalidadeArquivo != 0 && AModalidadeArquivo != 7)
      throw Exception("Modalidade deve ser \"Branco ou 7\" para este código de recolhimento");
  } else if (Em(ACodigoImposto, {418, 604})) {
    if (AModalidadeArquivo != 0) throw Exception("Modalidade deve ser \"Branco\" para este código de recolhimento");
  } else if (ACodigoImposto == 211) {
    if (!Em(AModalidadeArquivo, {1, 8, 9}))
      throw Exception("Modalidade deve ser \"1, 8 ou 9\" para este código de recolhimento");
  }
  return true;
}

void TmoxOSefip::ConferirSelecoes() const {
  for (const std::string* lista : {&Empresas, &Estabs, &Funcs, &Tercs, &FuncsFiltro}) StrToInclusionExV(*lista);
}

// A processing group replaces the typed list: the file is the group's.
std::string TmoxOSefip::EmpresasDaExecucao() const {
  return EmpresasGrupoCalculo(CodigoGrupoProc, Trim(Empresas), true, TnGrupoEmpresas::Substituir);
}

std::string TmoxOSefip::GetSelectEmpresa() const {
  const std::string condicao = FilterInterval("E.CODIGOEMPRESA", EmpresasDaExecucao(), tiNumeric, 0, false);
  std::string sql = "SELECT E.CODIGOEMPRESA       ,E.NOMEEMPRESA   FROM EMPRESA E ";
  if (!condicao.empty()) sql += " WHERE " + condicao;
  return sql;
}

void TmoxOSefip::DadosExport() {
  // 1. The automated calculation kept this company's file from being written.
  if (FNaoGerarArquivo && FGerarArqSeparado && EhCalcAutoFolha()) return;
  // 2-5.
  FRegistros10 = 0;
  if (!Report) RegistroTipo00();
  InicializaTipo10();
  while (MestreDetalhe()) {
  }
  if (!Report && !FEhFGTSDigital && FRegistros10 == 0) RecusarSemEmpregador();
  if (!Report) RegistroTipo90();
}

void TmoxOSefip::RecusarSemEmpregador() {
  // A file of records 00 and 90 alone declares no FGTS at all: Caixa would
  // take it for the month's declaration.
  const std::string compet = FormatDateTime("mm/yyyy", DataInicial);
  auto c = ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA FROM CLCSEFIP WHERE IDCALCULO = " +
                       ValorParaSQL(Variant(FIDCalculo)) + " ORDER BY 1");
  std::string empresas;
  int n = 0;
  for (c->First(); !c->Eof(); c->Next(), ++n)
    empresas += (empresas.empty() ? "" : ", ") + c->Fields(0)->AsString();
  if (n == 0)
    throw Exception("Arquivo SEFIP não gerado: nenhum contrato calculado na competência " + compet +
                    " nas empresas selecionadas (nenhum empregador nem trabalhador a declarar).");
  throw Exception(
      std::string("Arquivo SEFIP não gerado: ") + (n == 1 ? "a empresa " : "as empresas ") + empresas +
      (n == 1 ? " tem" : " têm") + " contratos calculados na competência " + compet +
      ", mas nenhum estabelecimento com a configuração e a tabela GPS em vigor nessa competência, "
      "e sem elas não há registro do empregador (10) nem dos trabalhadores (30). Cadastre a tabela GPS "
      "da competência e gere de novo.");
}

// ---------------------------------------------------------------- unit routines

std::string FormatarInscricao(std::string_view inscricao, int tipo) {
  auto parte = [&](std::size_t de, std::size_t ate) -> std::string {
    // characters de..ate, 1-based; shorter texts give shorter pieces
    if (de > inscricao.size()) return {};
    return std::string(inscricao.substr(de - 1, ate - de + 1));
  };
  if (tipo == 2)
    return parte(1, 2) + "." + parte(3, 5) + "." + parte(6, 8) + "/" + parte(9, 12) + "-" + parte(13, 14);
  return parte(3, 4) + "." + parte(5, 7) + "." + parte(8, 10) + "." + parte(11, 13) + "-" + parte(14, 14);
}

void ZerarTotais(double& baseCalcRevSocial, double& remSem13Sal, double& rem13Sal, double& baseCalc13Sal,
                 double& contrSegDevida, double& deposito, double& depContribSoc) {
  baseCalcRevSocial = remSem13Sal = rem13Sal = baseCalc13Sal = contrSegDevida = deposito = depContribSoc = 0;
}
