#include "wagebase/shared-rules/nMoxUtilValidarDataHist.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Utilitarios.h"
#include "platform/db/ExecutarSQL.h"

namespace {

TnMoxUtilValidarDataHist* gUtilValidarDataHist = nullptr;

const char* const kSqlFuncionario =
    "Select F.CodigoEmpresa ,F.CodigoFuncContr ,F.DataAdm ,F.DataDem from FuncContrato F where F.CodigoEmpresa = "
    ":CodigoEmpresa order by  F.CodigoEmpresa,  F.CodigoFuncContr";

const char* const kMsgSobreposicao = "Já existe lançamento deste funcionário que compreende as datas Inicial e Final!";

// A date column's value without time; 0 when null.
pl::TDateTime Data(const pl::MapField& f) { return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime()); }

}  // namespace

TnMoxUtilValidarDataHist::TnMoxUtilValidarDataHist() = default;

TnMoxUtilValidarDataHist::~TnMoxUtilValidarDataHist() { pl::DesRegistrarUtilitarios(this); }

void TnMoxUtilValidarDataHist::ValidarData(int codigoEmpresa, int codigoFuncContr, std::string_view tabela,
                                           pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  // The table name goes into the statement: only a plain name is taken.
  pl::ValidarIdentificadorSQL(tabela);
  FCodigoEmpresa = codigoEmpresa;
  FCodigoFuncContr = codigoFuncContr;
  FTabela = std::string(tabela);
  FDataInicial = pl::DateOf(dataInicial);
  FDataFinal = dataFinal > 0 ? pl::DateOf(dataFinal) : 0;
  ValidarDataInicial();
  ValidarFuncionario();
  ValidarHistorico();
}

void TnMoxUtilValidarDataHist::ValidarDataInicial() const {
  if (FDataInicial > FDataFinal && FDataFinal > 0)
    throw pl::Exception("Data final não pode ser menor que a data inicial!");
}

void TnMoxUtilValidarDataHist::ValidarFuncionario() {
  pl::TnUtilSQL().CarregarSQL(FCurFuncionario, kSqlFuncionario, FCodigoEmpresa);
  FMapFunc = &FCurFuncionario->Map<TMapFunc>();
  FCurFuncionario->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  if (!FCurFuncionario->FindKey({FCodigoEmpresa, FCodigoFuncContr})) return;
  if (FDataInicial < Data(FMapFunc->DataAdm))
    throw pl::Exception("Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!");
  const pl::TDateTime demissao = Data(FMapFunc->DataDem);
  if (demissao > 0) {
    if (demissao < FDataInicial) throw pl::Exception("Data Inicial não pode ser maior que a data de Demissão");
    if (FDataFinal > 0 && FDataFinal > demissao)
      throw pl::Exception("Data Final não pode ser maior que a data de Demissão");
  }
}

void TnMoxUtilValidarDataHist::ValidarHistorico() {
  const std::string sql = "select CodigoEmpresa ,CodigoFuncContr ,DataInicial ,DataFinal from " + FTabela +
                          " where CodigoEmpresa =:CodigoEmpresa "
                          " and CodigoFuncContr = :CodigoFuncContr "
                          " and DataInicial <> :DataInicial "
                          " order by CodigoEmpresa "
                          ",CodigoFuncContr "
                          ",DataInicial ";
  pl::TnUtilSQL().CarregarSQL(FcurFuncHist, sql,
                              pl::VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, pl::Variant::FromDate(FDataInicial)}));
  FMapFuncHist = &FcurFuncHist->Map<TMapFuncHist>();
  std::string mensagem;
  for (FcurFuncHist->First(); !FcurFuncHist->Eof() && mensagem.empty(); FcurFuncHist->Next()) {
    const pl::TDateTime inicio = Data(FMapFuncHist->DataInicial);
    const pl::TDateTime fim = Data(FMapFuncHist->DataFinal);
    if (FDataFinal > 0) {
      if (inicio >= FDataInicial && inicio <= FDataFinal) mensagem = kMsgSobreposicao;
    } else {
      if (fim > 0 && FDataInicial >= inicio && FDataInicial <= fim) mensagem = kMsgSobreposicao;
      if (inicio > FDataInicial)
        mensagem = "Data Inicial não pode ser menor que Data Inicial do último Lançamento deste Funcionário!";
    }
  }
  if (!mensagem.empty()) throw pl::Exception(mensagem);
}

TnMoxUtilValidarDataHist& nMoxUtilValidarDataHist() { return *pl::CriarUtilitarios(gUtilValidarDataHist); }
