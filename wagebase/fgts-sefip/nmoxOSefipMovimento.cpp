// TmoxOSefip: the movement records (32) of the current worker.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo32.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

using namespace pl;

namespace {

TDateTime DataDe(const TnClientDataSet& ds, const char* campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : DateOf(f->AsDateTime());
}

TnMovimentoSefip LerMovimento(const TnClientDataSet& c) {
  TnMovimentoSefip m;
  m.CodigoMov = c.FieldByName("CODIGOMOV")->AsString();
  m.Tipo = c.FieldByName("TIPO")->AsInteger();
  m.Rescisao = c.FieldByName("RESCISAO")->AsInteger();
  m.Data1 = DataDe(c, "DATA1");
  m.Data2 = DataDe(c, "DATA2");
  m.DataAfast = DataDe(c, "DATAAFAST");
  m.TipoSit = c.FieldByName("TIPOSIT")->AsString();
  m.DiasLicMedica = c.FieldByName("DIASLICMEDICA")->AsInteger();
  m.GRFC = c.FieldByName("GRFC")->AsFloat();
  return m;
}

// The intermittent-work eSocial category.
constexpr int kCategESocialIntermitente = 111;

}  // namespace

namespace {

TnParamMovimentoSefip ParamMovimento(int empresa, int estab, int contrato, TDateTime dataInicial,
                                     TDateTime dataFinal, TDateTime competIni, int imposto) {
  TnParamMovimentoSefip p;
  p.CodigoEmpresa = empresa;
  p.CodigoEstab = estab;
  p.CodigoFuncContr = contrato;
  p.DataInicial = dataInicial;
  p.DataFinal = dataFinal;
  p.CompetIni = competIni;
  p.CodigoImposto = imposto;
  return p;
}

}  // namespace

void TmoxOSefip::AbrirMovimentosTipo32() {
  FecharMovimentosTipo32();
  FMovimentosTipo32Ativo = true;
}

void TmoxOSefip::FecharMovimentosTipo32() {
  FMovimentosTipo32Ativo = false;
  FChaveMovimentosTipo32.clear();
  DestruirSQL(FMovimentosTipo32);
}

std::string TmoxOSefip::GetSQLGeralParaRegistro32() const {
  return TnSqlMovimentoSefip(ParamMovimento(ACodigoEmpresa, ACodigoEstab, ACodigoFuncContr, DataInicial, DataFinal,
                                            FCompetIni, ACodigoImposto))
      .GetSQLGeralParaRegistro32();
}

bool TmoxOSefip::SituacaoEhAcidenteTrabalhoAte15Dias() const {
  return cTipo32 && !cTipo32->Eof() && ::SituacaoEhAcidenteTrabalhoAte15Dias(LerMovimento(*cTipo32));
}

bool TmoxOSefip::SituacaoEhAuxilioDoencaAte15Dias() const {
  return cTipo32 && !cTipo32->Eof() && ::SituacaoEhAuxilioDoencaAte15Dias(LerMovimento(*cTipo32));
}

void TmoxOSefip::InicializaTipo32() {
  DestruirSQL(cTipo32);
  AEofTipo32 = false;
  if (!AEofTipo10 || !AEofTipo30) return;
  const std::string categoria = FLinhaTipo30.size() >= 53 ? FLinhaTipo30.substr(51, 2) : std::string();
  if (!Registro32Aplica(FTipoArquivo, ACodigoImposto, categoria)) return;
  if (FMovimentosTipo32Ativo) {
    // The statement of the whole company, once per establishment and period;
    // the worker's rows keep the statement's order (equal keys keep the
    // order rows came in).
    std::vector<double> chaveSql{static_cast<double>(ACodigoEmpresa), static_cast<double>(ACodigoEstab),
                                 DataInicial, DataFinal, FCompetIni, static_cast<double>(ACodigoImposto)};
    if (!FMovimentosTipo32 || chaveSql != FChaveMovimentosTipo32) {
      TnParamMovimentoSefip p = ParamMovimento(ACodigoEmpresa, ACodigoEstab, 0, DataInicial, DataFinal, FCompetIni,
                                               ACodigoImposto);
      p.TodosContratos = true;
      DestruirSQL(FMovimentosTipo32);
      FMovimentosTipo32 = ExecutarSQL(TnSqlMovimentoSefip(p).GetSQLGeralParaRegistro32());
      FMovimentosTipo32->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
      FChaveMovimentosTipo32 = std::move(chaveSql);
    }
    const std::vector<Variant> chave{Variant(ACodigoEmpresa), Variant(ACodigoFuncContr)};
    // A worker without movements gets no cursor, as one without rows.
    if (!FMovimentosTipo32->FindKey(chave)) return;
    cTipo32 = CloneCDS(*FMovimentosTipo32);
    cTipo32->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    cTipo32->SetRange(chave, chave);
  } else {
    cTipo32 = ExecutarSQL(GetSQLGeralParaRegistro32());
  }
  cTipo32->First();
  AEofTipo32 = !cTipo32->Eof();
}

void TmoxOSefip::FinalizaTipo32() {
  DestruirSQL(cTipo32);
  AEofTipo32 = false;
}

bool TmoxOSefip::RegistroTipo32() {
  // Errors of any step reach the run: a row skipped or written on a failed
  // read would go unnoticed.
  auto avancar = [this]() {
    cTipo32->Next();
    AEofTipo32 = !cTipo32->Eof();
  };
  for (;;) {
    // 1. Transfers between establishments are not declared.
    bool pularTransf = true;
    if (cTipo32) {
      pularTransf = AEofTipo32 && TransferenciaNaoDeclarada(LerMovimento(*cTipo32));
      while (pularTransf) {
        avancar();
        if (!AEofTipo32) break;
        pularTransf = TransferenciaNaoDeclarada(LerMovimento(*cTipo32));
      }
    }
    // 2. From 11/2020 leaves of up to 15 days are not declared.
    bool pularCurto = false;
    if (cTipo32 && AEofTipo32 && DateOf(FCompetIni) >= EncodeDate(2020, 11, 1)) {
      pularCurto = SituacaoEhAuxilioDoencaAte15Dias() || SituacaoEhAcidenteTrabalhoAte15Dias();
      while (pularCurto) {
        avancar();
        if (!AEofTipo32) break;
        pularCurto = SituacaoEhAuxilioDoencaAte15Dias() || SituacaoEhAcidenteTrabalhoAte15Dias();
      }
    }
    // 3.
    if (!(AEofTipo10 && AEofTipo30 && AEofTipo32) || pularTransf || pularCurto) return false;
    // 4-9.
    const TnMovimentoSefip m = LerMovimento(*cTipo32);
    if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 32...", 0);
    const std::string quem =
        "Empresa " + std::to_string(ACodigoEmpresa) + ", contrato " + std::to_string(ACodigoFuncContr);
    const std::string categoria = FLinhaTipo30.size() >= 53 ? FLinhaTipo30.substr(51, 2) : std::string();
    const std::string codigo = CodigoMovimentoTipo32(m, FCompetIni);
    if (codigo.empty()) {
      // A movement without its code would be read as none by the SEFIP
      // program.
      const std::string nome = FLinhaTipo30.size() >= 123 ? Trim(FLinhaTipo30.substr(53, 70)) : std::string();
      const TDateTime quando = m.DataAfast != 0 ? m.DataAfast : m.Data2 != 0 ? m.Data2 : m.Data1;
      throw Exception("Registro 32 do SEFIP: o afastamento de " +
                      (quando != 0 ? FormatDateTime("dd/mm/yyyy", quando) : std::string("data não informada")) +
                      " (situação " + Trim(m.TipoSit) + ") de " + (nome.empty() ? std::string() : nome + ", ") +
                      quem + ", não tem o código de movimentação do SEFIP (TIPOAFASTSEFIP) na situação. "
                      "Arquivo não gerado.");
    }
    const TDateTime data =
        DataMovimentoTipo32(m, ACategESocialTipo30 == kCategESocialIntermitente, DataInicial, DataFinal);
    // 10.
    avancar();
    if (data == 0) {
      // A movement without its date (a return whose leave has no end yet) is
      // not declared; the user is told which.
      FAvisos->AddAviso(
          "SEFIP: movimentação \"" + codigo + "\" sem data; registro 32 não gerado (" + quem + ").",
          ACodigoEmpresa, ACodigoFuncContr);
      continue;
    }
    const std::string indicador = IndicadorFGTSTipo32(m, codigo, FTipoArquivo, DataInicial, categoria);
    const std::string linha = MontarLinhaTipo32(FLinhaTipo30, codigo, data, indicador, quem);
    // 11.
    if (Report) NaoDisponivel("TnrwReport.RepPrintSection");
    ALinha = linha;
    GravarLinha("32", quem);
    // The worker walk reads it to decide whether the FGTS goes to the debit.
    FIndRecolFGTSTipo32 = indicador;
    return true;
  }
}
