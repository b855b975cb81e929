#pragma once
// Whether the eSocial rubric linked to a payroll event, to a service of an
// outside provider, or given directly, is valid at the date or competence of
// an entry. Only rubrics with an end of validity are checked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

// What the code of the check designates.
enum TnMoxTabConsultaRubrica : int { tcrEvento, tcrESocialEvento, tcrServicoTerc };
// tvrNaoValidarSimplificado skips the rubrics exempted by the suite's setting.
enum TnMoxTipoValidaRubrica : int { tvrValidarTodas, tvrNaoValidarSimplificado };
enum TnMoxValidacaoRubrica : int { vrNaoAnalisado, vrDataNula, vrDataInferiorVigencia, vrDataForaVigencia, vrOK };

struct TnMoxRetornoRubrica {
  TnMoxValidacaoRubrica Validacao = vrNaoAnalisado;
  std::string Mensagem;
};

class TnMoxUtilRubricaESocial {
 public:
  // `AData` 0 means no date was given; a competence stands for its last day.
  TnMoxUtilRubricaESocial(TnMoxTabConsultaRubrica ATabelaConsulta, std::int32_t ACodigo, pl::TDateTime AData,
                          bool AIsCompetencia, TnMoxTipoValidaRubrica ATipoValidacao);
  ~TnMoxUtilRubricaESocial();
  TnMoxUtilRubricaESocial(const TnMoxUtilRubricaESocial&) = delete;
  TnMoxUtilRubricaESocial& operator=(const TnMoxUtilRubricaESocial&) = delete;

  std::int32_t Codigo() const { return FCodigo; }
  pl::TDateTime DataEvento() const { return FDataEvento; }
  bool DataNula() const { return FDataNula; }
  TnMoxTabConsultaRubrica TabelaConsulta() const { return FTabelaConsulta; }
  TnMoxTipoValidaRubrica TipoValidaRubrica() const { return FTipoValidaRubrica; }
  TnMoxValidacaoRubrica ValidacaoRubrica() const { return FValidacaoRubrica; }
  // The message of the last check.
  const std::string& MensagemValidacao() const { return FMensagemValidacao; }
  // The rubric rows of the last check (nullptr before the first).
  pl::TnClientDataSet* CurESocialEvento() const { return FCurESocialEvento.get(); }

  // Runs the check and answers its state and message.
  std::unique_ptr<TnMoxRetornoRubrica> GetValidacaoVigenciaESocial();
  // Runs the check and raises when the date is missing (the message ends with
  // `ADisplayLabel`, the caption of the date field) or out of validity.
  void ExecutarValidacaoVigenciaESocial(std::string_view ADisplayLabel);

 private:
  void ProcessarValidacao();
  void MontarMensagem();

  TnMoxTabConsultaRubrica FTabelaConsulta;
  std::int32_t FCodigo;
  pl::TDateTime FDataEvento;
  bool FDataNula;
  TnMoxTipoValidaRubrica FTipoValidaRubrica;
  TnMoxValidacaoRubrica FValidacaoRubrica = vrNaoAnalisado;
  std::string FMensagemValidacao;
  std::unique_ptr<pl::TnClientDataSet> FCurESocialEvento;
};
