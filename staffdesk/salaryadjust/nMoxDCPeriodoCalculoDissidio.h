#pragma once
// Substituto: the look-up catalogues of an agreement's calculation periods, of the suite's registration
// module — these keep what the check screens read of them: company, agreement, period, payment date and
// calculation type of the agreement's periods of one calculation type (5 draft, 7 effective).
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnCatalogoPeriodoDissidio : public pl::TnComponent {
 public:
  // The catalogue's rows, read on first use.
  pl::TnClientDataSet& DataSet();

 protected:
  virtual int TipoCalculo() const = 0;

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
};

// Draft periods (type 5).
class TnMoxDCPeriodoCalculoDissidio : public TnCatalogoPeriodoDissidio {
 protected:
  int TipoCalculo() const override { return 5; }
};

// Effective periods (type 7).
class TnMoxDCPeriodoComplDissidio : public TnCatalogoPeriodoDissidio {
 protected:
  int TipoCalculo() const override { return 7; }
};

}  // namespace staffdesk
