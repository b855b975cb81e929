#pragma once
// Months the employee spent on a leave that suspends the acquisition of
// vacation, from the start of the acquisition period.
#include <memory>

#include "platform/core/DateUtils.h"

class TCalculoContainer;

class IMesesAfastado {
 public:
  virtual ~IMesesAfastado() = default;
  virtual std::shared_ptr<IMesesAfastado> SetContainer(TCalculoContainer* container) = 0;
  // The end of a leave that has none.
  virtual std::shared_ptr<IMesesAfastado> SetDataInicioFerias(pl::TDateTime dataInicioFerias) = 0;
  virtual int Processar() = 0;
};

class TnMoxMesesAfastadoProvisaoFeriasEmDiasUtil
    : public IMesesAfastado,
      public std::enable_shared_from_this<TnMoxMesesAfastadoProvisaoFeriasEmDiasUtil> {
 public:
  static std::shared_ptr<IMesesAfastado> New();

  std::shared_ptr<IMesesAfastado> SetContainer(TCalculoContainer* container) override;
  std::shared_ptr<IMesesAfastado> SetDataInicioFerias(pl::TDateTime dataInicioFerias) override;
  // Whole months of each leave of situation code 3, or marked as losing
  // vacation itself, up to its end (or the vacation start).
  int Processar() override;

 private:
  TCalculoContainer* FContainer = nullptr;  // not owned
  pl::TDateTime FDataInicioFerias = 0;
};
